/*
 * Runs the blacksmith's upgrade panel, from the texts and prices it shows to the clicks that buy a
 * level. SetUpgradePanel must come before a purchase, as it stores the upgrade record that
 * BuyLevel reads without a null check. A purchase takes the price through the wallet and leaves
 * raising the level to the UpgradeManager. Meanwhile OnUpdate recolours the buttons from the same
 * record and wallet count. The widget table is indexed by the value of UpgradeTypes, so its order
 * must match that enum as well as kUpgradeKinds.
 */
#include "economy/OnUpgrade.h"

#include <cstdio>
#include <type_traits>

#include "battle/UnitManager.h"
#include "core/Prices.h"
#include "core/UpgradeConstants.h"
#include "core/UpgradeLevels.h"
#include "economy/GoldManager.h"
#include "economy/UpgradeKinds.h"
#include "economy/UpgradeManager.h"
#include "economy/WarningManager.h"
#include "platform/Image.h"

namespace {

// The shortest general form with at most 7 significant digits: 1.05, 0.05, 350.
std::string FloatText(float value) {
  char text[32];
  // Seven digits hide the float's rounding error: 0.05f widened to double is slightly more than
  // 0.05 but still prints as 0.05.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

template <class Increment>
std::string WithIncrement(const std::string& value, Increment increment) {
  // Decided at compile time by the increment's type: an integer 10 gives "130 (+10)", while a
  // float goes through FloatText, as std::to_string would print 0.05 as 0.050000.
  if constexpr (std::is_floating_point_v<Increment>)
    return value + " (+" + FloatText(increment) + ")";
  else
    return value + " (+" + std::to_string(increment) + ")";
}

int32_t LevelOf(const VoGameData::UnitUpgrade& record, UpgradeTypes type) { return record.*UpgradeKindOf(type).level; }

int32_t PriceOf(const VoGameData::UnitUpgrade& record, UpgradeTypes type) {
  // The price follows from the level held now, so it has to be read before a purchase raises that
  // level.
  return Prices::UpgradeLevelPrice(UpgradeKindOf(type).basePrice, LevelOf(record, type));
}

}  // namespace

// Each property's button and price, in the order of kUpgradeKinds.
const std::array<OnUpgrade::PropertyWidgets, 5> OnUpgrade::kWidgets = {{
    {&OnUpgrade::btAttackDamage, &OnUpgrade::txtAttackDamagePrice},
    {&OnUpgrade::btAttackSpeed, &OnUpgrade::txtAttackSpeedPrice},
    {&OnUpgrade::btAttackRange, &OnUpgrade::txtAttackRangePrice},
    {&OnUpgrade::btHealth, &OnUpgrade::txtHealthPrice},
    {&OnUpgrade::btMovementSpeed, &OnUpgrade::txtMovementSpeedPrice},
}};

void OnUpgrade::OnCreate() {
  warningManager = GetComponent<WarningManager>();
  Listen(btNext, &OnUpgrade::OnClickNext);
  Listen(btPrevious, &OnUpgrade::OnClickPrevious);
  Listen(btAttackRange, &OnUpgrade::OnClickAttackRange);
  Listen(btAttackSpeed, &OnUpgrade::OnClickAttackSpeed);
  Listen(btAttackDamage, &OnUpgrade::OnClickAttackDamage);
  Listen(btMovementSpeed, &OnUpgrade::OnClickMovementSpeed);
  Listen(btHealth, &OnUpgrade::OnClickHealth);
}

void OnUpgrade::Listen(const platform::Ref<platform::Button>& button, void (OnUpgrade::*handler)()) {
  // The listener holds a Ref and tests it before the call, so a click finding it empty does
  // nothing; a bare this could not be tested.
  button->onClick.AddListener([self = platform::Ref<OnUpgrade>(this), handler]() {
    if (self) (self.Get()->*handler)();
  });
}

void OnUpgrade::OnClickAttackDamage() { BuyLevel(UpgradeTypes::ATTACK_DAMAGE); }

void OnUpgrade::OnClickAttackSpeed() { BuyLevel(UpgradeTypes::ATTACK_SPEED); }

void OnUpgrade::OnClickAttackRange() {
  // Turned away before BuyLevel, so no gold is taken for a range level that the other kinds cannot
  // buy.
  if (upgradeManager->currentType != UnitTypes::ARCHER) {
    warningManager->ShowWarningMessage("Only Archers can upgrade their attack range.");
    return;
  }
  BuyLevel(UpgradeTypes::ATTACK_RANGE);
}

void OnUpgrade::OnClickHealth() { BuyLevel(UpgradeTypes::HEALT); }

void OnUpgrade::OnClickMovementSpeed() { BuyLevel(UpgradeTypes::MOVEMENT_SPEED); }

void OnUpgrade::OnClickNext() { upgradeManager->GetNextUnit(); }

void OnUpgrade::OnClickPrevious() { upgradeManager->GetPreviousUnit(); }

// Decides only the button's colour; BuyLevel tests gold and level again for itself. The null
// checks matter because OnUpdate calls this whether or not SetUpgradePanel has supplied a record.
bool OnUpgrade::CanBuy(UpgradeTypes type) const {
  if (!unitUpgrades || !upgradeManager || !upgradeManager->goldManager) return false;
  if (type == UpgradeTypes::ATTACK_RANGE && upgradeManager->currentType != UnitTypes::ARCHER) return false;
  // The level tested is the one before the purchase: at 9 a level can still be bought and leads to
  // 10, where this fails.
  return upgradeManager->goldManager->blueGold >= PriceOf(*unitUpgrades, type) &&
         LevelOf(*unitUpgrades, type) <= UpgradeConstants::maxPropertyLevel;
}

void OnUpgrade::OnUpdate() {
  for (const UpgradeKind& kind : kUpgradeKinds) {
    const platform::Ref<platform::Button>& button = this->*kWidgets[static_cast<std::size_t>(kind.type)].button;
    // A property whose button is unset or has no image is passed over.
    if (auto* image = button ? button->GetComponent<platform::Image>() : nullptr)
      image->color = CanBuy(kind.type) ? buyColour : disabledColour;
  }
}

void OnUpgrade::BuyLevel(UpgradeTypes type) {
  const int32_t level = LevelOf(*unitUpgrades, type);
  const int32_t price = PriceOf(*unitUpgrades, type);
  // Gold is tested before the level, so a player who is short of gold sees that warning even for a
  // property at its top level. The amount compared is the wallet's shown count, which leaves out
  // coins still in flight.
  if (upgradeManager->goldManager->blueGold < price) {
    warningManager->ShowNotEnoughGold();
    return;
  }
  if (level > UpgradeConstants::maxPropertyLevel) {
    warningManager->ShowUpgradeAtMaxLevel();
    return;
  }
  // The negative amount lowers the shown count and the record together. Both refusals have
  // returned by now, so nothing is charged for a level that is not sold.
  upgradeManager->goldManager->AddBlueGold(-price);
  upgradeManager->UpgradeProperty(type);
}

void OnUpgrade::SetUpgradePanel(std::shared_ptr<VoGameData::UnitUpgrade> record, const UnitManager& unit) {
  unitUpgrades = std::move(record);
  // Read through the member, because the move has left the parameter empty. The record is shared,
  // so CanBuy sees levels changed in it at once, while the texts below change only when this
  // method runs again.
  const VoGameData::UnitUpgrade& levels = *unitUpgrades;
  using C = UpgradeConstants;
  using VoGameData::UpgradeLevels;
  // The unit's own value raised by the levels bought, then the gain of one more: a health of 100
  // at level 3 shows "130 (+10)".
  txtHealth->text =
      WithIncrement(std::to_string(UpgradeLevels::Raised(unit.health, levels.healthLevel, C::healthPL)), C::healthPL);
  txtAttackDamage->text = WithIncrement(
      std::to_string(UpgradeLevels::Raised(unit.attackDamage, levels.attackDamageLevel, C::attackDamagetPL)),
      C::attackDamagetPL);
  // The cast selects the float form of Raised; an integer step beside a float base would make the
  // call ambiguous. The increment itself stays an integer, so 350 at level 2 shows "390 (+20)".
  txtMovementSpeed->text = WithIncrement(FloatText(UpgradeLevels::Raised(unit.movementSpeed, levels.movementSpeedLevel,
                                                                         static_cast<float>(C::movementSpeedPL))),
                                         C::movementSpeedPL);
  txtAttackSpeed->text = WithIncrement(
      FloatText(UpgradeLevels::Raised(unit.attackSpeed, levels.attackSpeedLevel, C::attackSpeedPL)), C::attackSpeedPL);
  // Only archers buy attack range, so the others show the bare value.
  txtAttackRange->text =
      upgradeManager->currentType == UnitTypes::ARCHER
          ? WithIncrement(FloatText(UpgradeLevels::Raised(unit.attackRange, levels.attackRangeLevel, C::attackRangePL)),
                          C::attackRangePL)
          : FloatText(unit.attackRange);
  SetPricePanel(levels);
}

void OnUpgrade::SetPricePanel(const VoGameData::UnitUpgrade& record) {
  // Unlike OnUpdate, this follows each price widget without a check, so all five must be set.
  for (const UpgradeKind& kind : kUpgradeKinds)
    (this->*kWidgets[static_cast<std::size_t>(kind.type)].price)->text = std::to_string(PriceOf(record, kind.type));
}

void OnUpgrade::SetTitle(const std::string& title) { txtTitle->text = title; }

void OnUpgrade::SetNeighbours(const platform::Ref<platform::GameObject>& next,
                              const platform::Ref<platform::GameObject>& previous) {
  imgNext->model = next;
  imgPrevious->model = previous;
}

void OnUpgrade::CreateUnitForUpgrade() { upgradeManager->CreateUnitForUpgrade(); }

void OnUpgrade::ClearUnitForUpgrade() { upgradeManager->ClearUnitForUpgrade(); }

// The references are listed by hand, so a new Ref field is visited only if it is added to one of
// these chains.
void OnUpgrade::VisitReferences(platform::RefVisitor& visit) {
  visit(upgradeManager)(warningManager)(txtTitle)(btNext)(btPrevious)(imgNext)(imgPrevious);
  visit(btAttackDamage)(btAttackSpeed)(btHealth)(btMovementSpeed)(btAttackRange);
  visit(txtAttackDamage)(txtAttackSpeed)(txtHealth)(txtMovementSpeed)(txtAttackRange);
  visit(txtAttackDamagePrice)(txtAttackSpeedPrice)(txtHealthPrice)(txtMovementSpeedPrice)(txtAttackRangePrice);
}
