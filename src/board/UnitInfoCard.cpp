/*
 * Opens an information card when a press is held still long enough on a unit button, a placed unit
 * or an enemy. The press is sorted into a target as it begins; each update then drops the target
 * if the pointer lifts or strays, or fills the card once the time is up. Placed units and
 * templates are both reduced to the same plain figures before being turned into text, so one set
 * of formatting rules serves every card. Other code can ask whether the card has taken the current
 * press.
 */
#include "board/UnitInfoCard.h"

#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <type_traits>
#include <vector>

#include "battle/UnitManager.h"
#include "board/ButtonDragManager.h"
#include "board/DeskManager.h"
#include "board/DummyUnitCreation.h"
#include "board/UnitTile.h"
#include "core/GameLayers.h"
#include "core/UnitKinds.h"
#include "core/UpgradeConstants.h"
#include "core/UpgradeLevels.h"
#include "economy/UpgradeManager.h"
#include "platform/Collider.h"
#include "platform/EventSystem.h"
#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/Scene.h"

namespace {

using C = UpgradeConstants;

// The common ground between a placed unit, whose values are read as they are, and a template,
// whose values are raised first. The formatting below sees only this.
struct Figures {
  int health = 0;
  int damage = 0;
  float attackSpeed = 0.0f;
  float swingSeconds = 0.0f;  // at attack speed 1
  float attackRange = 0.0f;
  float movementSpeed = 0.0f;
};

// As the blacksmith writes them: 1.05, 0.05, 350.
std::string FloatText(float value) {
  char text[32];
  // Seven significant digits hide the error of a float widened to double: 1.05f is about
  // 1.04999995 and still prints as 1.05.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

// At most `decimals` places, halves rounded up, trailing zeros dropped: 0.8, 0.76, 13.8.
std::string RoundedText(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  char text[32];
  // Rounded before printing, because printf may take an exact half to the even digit: 0.125 at two
  // places becomes 12.5, then 13, then 0.13, where printf alone can give 0.12.
  std::snprintf(text, sizeof text, "%.*f", decimals, std::round(value * scale) / scale);
  std::string rounded = text;
  // Zeros go only when there is a decimal point, or 10 would shrink to 1. With one, 2.0 loses its
  // zero and then the bare point, leaving 2.
  if (rounded.find('.') != std::string::npos) {
    rounded.erase(rounded.find_last_not_of('0') + 1);
    if (rounded.back() == '.') rounded.pop_back();
  }
  return rounded;
}

template <class Value>
std::string NumberText(Value value) {
  // Floating values avoid std::to_string, which would write 1.05 as 1.050000.
  if constexpr (std::is_floating_point_v<Value>)
    return FloatText(value);
  else
    return std::to_string(value);
}

// The blacksmith sells a level while the bought level is at most the limit.
template <class Value, class Step>
std::string WithStep(Value value, Step step, int32_t level) {
  if (level > C::maxPropertyLevel) return NumberText(value) + " (max)";
  return NumberText(value) + " (+" + NumberText(step) + ")";
}

// To the microsecond, so that a swing of 0.8 s kept in a float divides as 0.8 does.
double SecondsBetweenBlows(const Figures& figures) {
  // Guards the division; PlainLines reads the 0 as "never strikes" and writes 0 damage per second.
  if (figures.attackSpeed <= 0.0f) return 0.0;
  return std::round(static_cast<double>(figures.swingSeconds) / figures.attackSpeed * 1e6) / 1e6;
}

// What every card says, whoever the unit serves; the figures the blacksmith sells are filled in after.
UnitInfoLines PlainLines(UnitTypes type, const Figures& figures) {
  UnitInfoLines lines;
  const UnitKind& kind = UnitKinds::OrInfantry(type);
  lines.name = kind.name;
  lines.role = kind.role;
  lines.health = NumberText(figures.health);
  lines.damage = NumberText(figures.damage);
  const double seconds = SecondsBetweenBlows(figures);
  lines.secondsBetweenBlows = RoundedText(seconds, 2) + " s";
  // Divides by the seconds before they are cut to two places. With damage 10, a swing of 0.8 s and
  // attack speed 1.05, the time is 0.761905 s and the result 13.1, whereas the 0.76 on the card
  // would give 13.2.
  lines.damagePerSecond = seconds > 0.0 ? RoundedText(figures.damage / seconds, 1) : "0";
  lines.attackRange = FloatText(figures.attackRange);
  lines.movementSpeed = FloatText(figures.movementSpeed);
  lines.price = std::to_string(kind.price) + " red gold";
  return lines;
}

UnitInfoLines Lines(UnitTypes type, const Figures& figures, const VoGameData::UnitUpgrade& levels) {
  UnitInfoLines lines = PlainLines(type, figures);
  lines.health = WithStep(figures.health, C::healthPL, levels.healthLevel);
  lines.damage = WithStep(figures.damage, C::attackDamagetPL, levels.attackDamageLevel);
  // The blacksmith's attack speed, told as the seconds a blow comes sooner.
  if (levels.attackSpeedLevel > C::maxPropertyLevel) {
    lines.secondsBetweenBlows += " (max)";
  } else {
    // A copy one step faster, so the gain comes from the same formula as the time itself. From
    // attack speed 1 and a swing of 0.8 s, a step of 0.05 saves 0.8 - 0.761905, shown as (-0.04).
    // The gain shrinks as the speed grows, so it cannot be a fixed text.
    Figures faster = figures;
    faster.attackSpeed += C::attackSpeedPL;
    lines.secondsBetweenBlows +=
        " (-" + RoundedText(SecondsBetweenBlows(figures) - SecondsBetweenBlows(faster), 2) + ")";
  }
  // Only archers buy attack range.
  if (type == UnitTypes::ARCHER)
    lines.attackRange = WithStep(figures.attackRange, C::attackRangePL, levels.attackRangeLevel);
  lines.movementSpeed = WithStep(figures.movementSpeed, C::movementSpeedPL, levels.movementSpeedLevel);
  return lines;
}

Figures PlacedFigures(const UnitManager& unit) {
  // Filled by position, so the order must follow the fields of Figures; health and damage share a
  // type, and swapping them would still compile.
  return {unit.health, unit.attackDamage, unit.attackSpeed, unit.SwingSeconds(), unit.attackRange, unit.movementSpeed};
}

}  // namespace

UnitInfoLines UnitInfoCard::Describe(UnitTypes type, const UnitManager& unit, const VoGameData::UnitUpgrade& levels) {
  // The unit's own values are shown without raising them again; the levels only decide the step or
  // "(max)" beside them.
  return Lines(type, PlacedFigures(unit), levels);
}

UnitInfoLines UnitInfoCard::DescribeEnemy(UnitTypes type, const UnitManager& unit) {
  return PlainLines(type, PlacedFigures(unit));
}

UnitInfoLines UnitInfoCard::DescribeKind(UnitTypes type, const UnitManager& unitTemplate,
                                         const VoGameData::UnitUpgrade& levels) {
  // The same sums as a purchase's upgrade, so the card and the bought unit agree.
  Figures figures;
  using VoGameData::UpgradeLevels;
  figures.health = UpgradeLevels::Raised(unitTemplate.health, levels.healthLevel, C::healthPL);
  figures.damage = UpgradeLevels::Raised(unitTemplate.attackDamage, levels.attackDamageLevel, C::attackDamagetPL);
  figures.attackSpeed = UpgradeLevels::Raised(unitTemplate.attackSpeed, levels.attackSpeedLevel, C::attackSpeedPL);
  // Not raised: this is the swing at attack speed 1, and SecondsBetweenBlows divides it by the
  // raised speed. Shortening it here too would count the upgrade twice.
  figures.swingSeconds = unitTemplate.SwingSeconds();
  figures.attackRange = UpgradeLevels::Raised(unitTemplate.attackRange, levels.attackRangeLevel, C::attackRangePL);
  figures.movementSpeed = UpgradeLevels::Raised(unitTemplate.movementSpeed, levels.movementSpeedLevel,
                                                static_cast<float>(C::movementSpeedPL));
  return Lines(type, figures, levels);
}

void UnitInfoCard::OnUpdate() {
  platform::Scene& scene = GetScene();
  const platform::Input& input = scene.System<platform::Input>();
  const double now = scene.Time().time;
  if (input.PointerWentDown()) {
    // A new press closes the old card before it is sorted, wherever it lands, so pressing anywhere
    // dismisses the card.
    Hide();
    tookPress = false;
    BeginPress(input.PointerPosition());
  }
  if (target != Target::NONE) {
    // Measured from where the press began, not from the last frame, so a slow drift counts as
    // well. Once dropped, the target does not return when the pointer does; it takes a new press.
    if (!input.PointerHeld() ||
        glm::distance(input.PointerPosition(), pressPosition) > platform::EventSystem::DRAG_THRESHOLD) {
      target = Target::NONE;
    } else if (now - pressTime >= LONG_PRESS_SECONDS) {
      const VoGameData::UnitUpgrade& levels = *upgradeManager->UpgradesOf(pressedKind);
      if (target == Target::BUTTON) {
        Show(DescribeKind(pressedKind, *deskManager->AllyTemplate(pressedKind).GetComponent<UnitManager>(), levels));
        tookPress = true;
      } else if (target == Target::ENEMY) {
        if (pressedEnemy) Show(DescribeEnemy(pressedKind, *pressedEnemy->GetComponent<UnitManager>()));
        // The press counts as taken even if the enemy has gone in the meantime and no card opens.
        tookPress = true;
      } else if (UnitTile* tile = pressedTile.Get(); tile && tile->unit) {
        Show(Describe(pressedKind, *tile->unit->GetComponent<UnitManager>(), levels));
        // Back on its own tile, with the sell sign gone: the press is the card's now.
        if (dummyUnitCreation) dummyUnitCreation->ReturnExistUnit(*tile);
        tookPress = true;
      }
      // Cleared after the first showing; otherwise each further frame of the same hold would call
      // Show again and restart the card's display time.
      target = Target::NONE;
    }
  }
  // Runs from the moment the card opened, not from the release, so lifting the finger leaves it
  // up.
  if (IsShown() && now - shownTime >= SHOWN_SECONDS) Hide();
}

platform::GameObject* UnitInfoCard::EnemyOn(const UnitTile& tile) const {
  // The board keeps no record of who stands on an enemy tile; in the planning phase the undead stand on theirs.
  constexpr float kOnTile = 0.5f;
  const glm::vec3 at = tile.GetGameObject()->Position();
  for (const auto& enemy : deskManager->enemyUnits->Children()) {
    const glm::vec3 offset = enemy->Position() - at;
    // Only the distance along the ground counts, so a difference in height does not matter: an
    // offset of 0.3 in x and 0.3 in z is about 0.42 and matches, while exactly 0.5 does not. The
    // UnitManager test lets callers use that component without checking.
    if (enemy->GetComponent<UnitManager>() && glm::length(glm::vec2(offset.x, offset.z)) < kOnTile) return enemy.get();
  }
  return nullptr;
}

void UnitInfoCard::BeginPress(glm::vec2 position) {
  // Reset first, so every early return below leaves a press that OnUpdate ignores.
  target = Target::NONE;
  pressedTile = nullptr;
  pressedEnemy = nullptr;
  pressPosition = position;
  pressTime = GetScene().Time().time;

  GetScene().System<platform::EventSystem>().RaycastAll(position, hits);
  if (!hits.empty()) {
    // Climbs from the topmost hit, since the press may land on a child of the button, such as a
    // picture or a label.
    for (const platform::GameObject* object = hits.front().gameObject; object; object = object->Parent()) {
      if (const auto* button = object->GetComponent<ButtonDragManager>()) {
        pressedKind = button->unitType;
        target = Target::BUTTON;
        return;
      }
    }
  }
  // Over any other element the press is the element's, as the tiles see it.
  for (const platform::UiRaycastResult& hit : hits) {
    const int layer = hit.gameObject->Layer();
    if (layer == platform::Layers::UI || layer == GameLayers::UIX) return;
  }
  // Units on the board answer only while this panel is up; buttons were handled above and do not
  // depend on it.
  if (!pnlUnitSelection || !pnlUnitSelection->ActiveInHierarchy()) return;
  const platform::Collider* collider = GetScene().System<platform::Input>().PressedCollider();
  UnitTile* tile = collider ? collider->GetGameObject()->GetComponent<UnitTile>() : nullptr;
  if (!tile || tile->type != TileTypes::NORMAL) return;
  if (tile->isEnemy) {
    pressedEnemy = EnemyOn(*tile);
    if (!pressedEnemy) return;
    pressedKind = pressedEnemy->GetComponent<UnitManager>()->unitType;
    target = Target::ENEMY;
    return;
  }
  if (!tile->unit) return;
  const auto* unit = tile->unit->GetComponent<UnitManager>();
  if (!unit || unit->teamType != TeamTypes::ONE) return;
  pressedKind = unit->unitType;
  // The tile is kept rather than the unit: OnUpdate reads its unit again when the time is up, and
  // shows nothing if the tile is empty by then.
  pressedTile = tile;
  target = Target::UNIT;
}

void UnitInfoCard::Show(const UnitInfoLines& lines) {
  txtName->text = lines.name;
  txtRole->text = lines.role;
  txtHealth->text = lines.health;
  txtDamage->text = lines.damage;
  txtSecondsBetweenBlows->text = lines.secondsBetweenBlows;
  txtDamagePerSecond->text = lines.damagePerSecond;
  txtAttackRange->text = lines.attackRange;
  txtMovementSpeed->text = lines.movementSpeed;
  txtPrice->text = lines.price;
  pnlUnitInfo->SetActive(true);
  shownTime = GetScene().Time().time;
}

bool UnitInfoCard::TookPress() const {
  // A new press is never the old one's, whether or not this card has run in its frame yet.
  return tookPress && !GetScene().System<platform::Input>().PointerWentDown();
}

// Without a panel this is false, which also makes Hide do nothing.
bool UnitInfoCard::IsShown() const { return pnlUnitInfo && pnlUnitInfo->ActiveSelf(); }

void UnitInfoCard::Hide() {
  if (IsShown()) pnlUnitInfo->SetActive(false);
}

void UnitInfoCard::VisitReferences(platform::RefVisitor& visit) {
  visit(upgradeManager)(deskManager)(dummyUnitCreation)(pnlUnitSelection)(pnlUnitInfo);
  visit(txtName)(txtRole)(txtHealth)(txtDamage)(txtSecondsBetweenBlows)(txtDamagePerSecond)(txtAttackRange);
  visit(txtMovementSpeed)(txtPrice)(pressedTile)(pressedEnemy);
}
