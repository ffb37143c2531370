/*
 * Plays the blacksmith through its own buttons and checks the panel texts, the unit on display,
 * the wallet and the save file. The fixture opens the panel with infantry on display; tests then
 * page to a kind or set levels and gold directly, and click to buy. A purchase passes from the
 * button to the kind's upgrade record, the blue gold and the saved data, and bought levels later
 * reach units placed on the board. Setting a level or kind directly is followed by
 * CreateUnitForUpgrade, which refreshes the panel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "EconomyGround.h"
#include "battle/TakeDamage.h"
#include "battle/UnitManager.h"
#include "core/GameDataController.h"
#include "core/SaveText.h"
#include "core/UnitKinds.h"
#include "economy/EffectManageer.h"
#include "economy/OnUpgrade.h"
#include "economy/UpgradeManager.h"
#include "economy/WarningManager.h"
#include "platform/CapsuleCollider.h"
#include "platform/Files.h"
#include "platform/NavigationAgent.h"
#include "platform/PhysicsBody.h"
#include "platform/Rotations.h"
#include "screens/OnMenu.h"

using platform::GameObject;
using testing_support::EconomyGround;
using VoGameData::GameDataStatics;

namespace {

// The %g format keeps six significant digits and drops trailing zeros, so 150.0f becomes 150 and
// the float noise in 1.3f does not show.
std::string Shortest(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// The blacksmith reached as its zone flight will reach it: panel shown, the current kind on display.
class BlacksmithTest : public testing::Test {
 protected:
  // game comes first because upgrades and panel are references into its parts.
  EconomyGround game;
  UpgradeManager& upgrades = *game.parts.economy.upgradeManager;
  OnUpgrade& panel = *game.parts.economy.onUpgrade;

  BlacksmithTest() {
    // The menu's button hides the menu as the flight leaves it.
    game.parts.screens.onMenu->onMenu->SetActive(false);
    game.parts.economy.onBlacksmith->SetActive(true);
    // The starting kind is infantry; this call puts that unit on display and fills the panel for
    // it.
    upgrades.CreateUnitForUpgrade();
    game.Frames(1);
  }

  void Click(const platform::Ref<platform::Button>& button) { game.Click(*button->GetGameObject()); }
  bool WarningShows(const std::string& text) const {
    const WarningManager& warning = *game.parts.battlefield.interface.warningManager;
    // Both conditions count, since the text alone could be left from a warning that is already
    // hidden.
    return warning.pnlWarning->ActiveSelf() && warning.warnningMsgText->text == text;
  }
  // Reads the elf templates, not the displayed copy, so expected values do not depend on bought
  // levels; a kind without a case of its own gives infantry.
  const UnitManager& Base(UnitTypes kind) const {
    const content::UnitTemplateSet& units = game.parts.battlefield.board.units;
    switch (kind) {
      case UnitTypes::ARCHER:
        return *units.archerElf->GetComponent<UnitManager>();
      case UnitTypes::CAVALRY:
        return *units.cavalryElf->GetComponent<UnitManager>();
      case UnitTypes::PIKEMAN:
        return *units.pikemanElf->GetComponent<UnitManager>();
      default:
        return *units.infantryElf->GetComponent<UnitManager>();
    }
  }
  // Reads the file back from disk, so it tells what was really saved and not what the record in
  // memory holds. A save that parses must exist before this is called.
  VoGameData::GameData Saved() const {
    return *VoGameData::SaveText::Parse(platform::Files::ReadAllText(GameDataStatics::PATH_NAME()));
  }
  // The amount on the display, which can trail the record while collected coins are in flight.
  int Shown() const { return std::stoi(game.parts.battlefield.interface.uiGold->txtBlueGold->text); }
};

TEST_F(BlacksmithTest, NextAndPreviousWalkTheKindsAndEachShowsItsBaseValuesWithTheIncrements) {
  struct Shown {
    UnitTypes kind;
    const char* title;
  };
  // Four steps forward lead from infantry round to infantry again, and previousOrder below undoes
  // them one by one.
  const Shown nextOrder[] = {{UnitTypes::PIKEMAN, "Pikeman Upgrades"},
                             {UnitTypes::ARCHER, "Archer Upgrades"},
                             {UnitTypes::CAVALRY, "Cavalry Upgrades"},
                             {UnitTypes::INFANTRY, "Infantry Upgrades"}};
  EXPECT_EQ(panel.txtTitle->text, "Infantry Upgrades");
  for (const Shown& shown : nextOrder) {
    SCOPED_TRACE(shown.title);
    Click(panel.btNext);
    EXPECT_EQ(upgrades.currentType, shown.kind);
    EXPECT_EQ(panel.txtTitle->text, shown.title);
    const UnitManager& base = Base(shown.kind);
    EXPECT_EQ(panel.txtHealth->text, std::to_string(base.health) + " (+10)");
    EXPECT_EQ(panel.txtAttackDamage->text, std::to_string(base.attackDamage) + " (+2)");
    EXPECT_EQ(panel.txtMovementSpeed->text, Shortest(base.movementSpeed) + " (+20)");
    EXPECT_EQ(panel.txtAttackSpeed->text, Shortest(base.attackSpeed) + " (+0.05)");
    EXPECT_EQ(panel.txtAttackRange->text,
              Shortest(base.attackRange) + (shown.kind == UnitTypes::ARCHER ? " (+0.5)" : ""));
    // At level 0 all five properties cost 20, attack range included, even for kinds that cannot
    // buy it.
    for (const auto* price : {&panel.txtAttackDamagePrice, &panel.txtAttackSpeedPrice, &panel.txtAttackRangePrice,
                              &panel.txtHealthPrice, &panel.txtMovementSpeedPrice})
      EXPECT_EQ((*price)->text, "20");
    // The one unit on display is a copy of the kind's template that cannot act.
    ASSERT_EQ(upgrades.GetGameObject()->ChildCount(), 1u);
    const GameObject& unit = upgrades.GetGameObject()->Child(0);
    EXPECT_EQ(unit.GetComponent<UnitManager>()->unitType, shown.kind);
    EXPECT_FALSE(unit.GetComponent<UnitManager>()->IsEnabled());
    EXPECT_EQ(unit.GetComponent<TakeDamage>(), nullptr);
    EXPECT_EQ(unit.GetComponent<platform::CapsuleCollider>(), nullptr);
    EXPECT_EQ(unit.GetComponent<platform::PhysicsBody>(), nullptr);
    EXPECT_EQ(unit.GetComponent<platform::NavigationAgent>(), nullptr);
    EXPECT_EQ(unit.localPosition, glm::vec3(0.0f));
  }
  const UnitTypes previousOrder[] = {UnitTypes::CAVALRY, UnitTypes::ARCHER, UnitTypes::PIKEMAN, UnitTypes::INFANTRY};
  for (UnitTypes kind : previousOrder) {
    Click(panel.btPrevious);
    EXPECT_EQ(upgrades.currentType, kind);
  }
  upgrades.ClearUnitForUpgrade();
  EXPECT_EQ(upgrades.GetGameObject()->ChildCount(), 0u);
}

// Each arrow carries the portrait of the kind a press on it leads to, drawn from that kind's template, and the
// presses, which land on the portraits, still page.
TEST_F(BlacksmithTest, TheArrowsShowThePortraitsOfTheKindsTheyLeadTo) {
  const platform::ModelPicture& next = *panel.imgNext;
  const platform::ModelPicture& previous = *panel.imgPrevious;
  EXPECT_EQ(next.GetGameObject()->Parent(), panel.btNext->GetGameObject());
  EXPECT_EQ(previous.GetGameObject()->Parent(), panel.btPrevious->GetGameObject());
  // The picture lets presses through, so a press on the portrait reaches the button that holds it.
  EXPECT_FALSE(next.raycastTarget);
  auto kindOf = [](const platform::ModelPicture& picture) {
    EXPECT_FALSE(picture.model->IsInScene()) << "a template, not the unit on display";
    return picture.model->GetComponent<UnitManager>()->unitType;
  };
  // From infantry the walk goes pikeman, archer, pikeman, archer, cavalry, infantry, cavalry, so
  // it crosses the wrap between cavalry and infantry in both directions. The entries are the
  // addresses of the button fields, which is how the last check tells next from previous.
  for (const auto& page : {&panel.btNext, &panel.btNext, &panel.btPrevious, &panel.btNext, &panel.btNext, &panel.btNext,
                           &panel.btPrevious}) {
    // Read before the click, because the click changes the current kind and with it both
    // portraits.
    const UnitTypes leadsNext = kindOf(next), leadsBack = kindOf(previous);
    EXPECT_EQ(leadsNext, UnitKinds::NextOnBlacksmith(upgrades.currentType));
    EXPECT_EQ(leadsBack, UnitKinds::PreviousOnBlacksmith(upgrades.currentType));
    Click(*page);
    EXPECT_EQ(upgrades.currentType, page == &panel.btNext ? leadsNext : leadsBack);
  }
}

TEST_F(BlacksmithTest, LevelsFarOutsideWhatIsSoldShowTheNearestLevelSold) {
  struct Case {
    const char* what;
    int32_t level;
    int32_t shownLevel;
  };
  const Case cases[] = {{"the largest level", 2147483647, 10}, {"the smallest level", -2147483647 - 1, 0}};
  // Two steps on from infantry is the archer, the kind whose attack range shows an increment.
  Click(panel.btNext);
  Click(panel.btNext);
  ASSERT_EQ(upgrades.currentType, UnitTypes::ARCHER);
  const UnitManager& base = Base(UnitTypes::ARCHER);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = std::make_shared<VoGameData::UnitUpgrade>();
    record->attackDamageLevel = record->healthLevel = record->movementSpeedLevel = c.level;
    record->attackRangeLevel = record->attackSpeedLevel = c.level;
    // The panel brings the level into 0 to 10 before computing: 2147483647 shows health raised by
    // 10 * 10 = 100 and a price of 20 + 5 * 10 = 70. The increment stays in brackets even at the
    // top.
    panel.SetUpgradePanel(record, base);
    const float level = static_cast<float>(c.shownLevel);
    EXPECT_EQ(panel.txtHealth->text, std::to_string(base.health + 10 * c.shownLevel) + " (+10)");
    EXPECT_EQ(panel.txtAttackDamage->text, std::to_string(base.attackDamage + 2 * c.shownLevel) + " (+2)");
    EXPECT_EQ(panel.txtMovementSpeed->text, Shortest(base.movementSpeed + 20.0f * level) + " (+20)");
    EXPECT_EQ(panel.txtAttackSpeed->text, Shortest(base.attackSpeed + 0.05f * level) + " (+0.05)");
    EXPECT_EQ(panel.txtAttackRange->text, Shortest(base.attackRange + 0.5f * level) + " (+0.5)");
    EXPECT_EQ(panel.txtHealthPrice->text, std::to_string(20 + 5 * c.shownLevel));
  }
}

TEST_F(BlacksmithTest, ALevelIsBoughtWhenTheWalletHoldsItsPriceAndTheLevelIsBelowTen) {
  struct Case {
    const char* what;
    int level;
    int blueGold;
    const char* warning;  // none: bought
  };
  // The price is 20 + 5 * level, so level 9 costs 65 and level 10 would cost 70. Gold is checked
  // before the level: at level 10 a wallet of 70 is told about the top level, one of 69 about the
  // gold.
  const Case cases[] = {
      {"first level with exactly its price", 0, 20, nullptr},
      {"first level one short", 0, 19, "Not enough Blue Gold"},
      {"tenth level with exactly its price", 9, 65, nullptr},
      {"beyond the top with enough gold", 10, 70, "Upgrade at max level"},
      {"beyond the top without enough gold", 10, 69, "Not enough Blue Gold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The level is written straight into the record, so the panel has to be filled again before
    // its price and health match the case.
    upgrades.infantryUpgrades->healthLevel = c.level;
    upgrades.CreateUnitForUpgrade();
    game.SetBlueGold(c.blueGold);
    const int price = 20 + 5 * c.level;
    Click(panel.btHealth);
    if (c.warning) {
      EXPECT_TRUE(WarningShows(c.warning));
      EXPECT_EQ(upgrades.infantryUpgrades->healthLevel, c.level);
      EXPECT_EQ(Shown(), c.blueGold);
      EXPECT_EQ(panel.txtHealthPrice->text, std::to_string(price));
    } else {
      EXPECT_EQ(upgrades.infantryUpgrades->healthLevel, c.level + 1);
      EXPECT_EQ(Shown(), 0);
      // The panel moves on to the price of the following level even when the top has just been
      // reached: after the tenth level 65 becomes 70.
      EXPECT_EQ(panel.txtHealthPrice->text, std::to_string(price + 5));
      EXPECT_EQ(panel.txtHealth->text,
                std::to_string(Base(UnitTypes::INFANTRY).health + 10 * (c.level + 1)) + " (+10)");
      const VoGameData::GameData saved = Saved();
      EXPECT_EQ(saved.blueGold, 0);
      EXPECT_EQ(saved.infantryUpgrades->healthLevel, c.level + 1);
    }
    // Other properties and other kinds keep their prices.
    EXPECT_EQ(panel.txtAttackDamagePrice->text, "20");
    EXPECT_EQ(upgrades.pikemanUpgrades->healthLevel, 0);
  }
}

TEST_F(BlacksmithTest, OnlyArchersBuyAttackRangeAndOthersAreToldSoWhateverTheirGold) {
  // With no gold at all the message is still about archers, so the kind is checked before the
  // wallet.
  for (int blueGold : {0, 1000}) {
    game.SetBlueGold(blueGold);
    Click(panel.btAttackRange);
    EXPECT_TRUE(WarningShows("Only Archers can upgrade their attack range."));
    EXPECT_EQ(upgrades.infantryUpgrades->attackRangeLevel, 0);
    EXPECT_EQ(Shown(), blueGold);
  }
  upgrades.currentType = UnitTypes::ARCHER;
  upgrades.CreateUnitForUpgrade();
  Click(panel.btAttackRange);
  EXPECT_EQ(upgrades.archerUpgrades->attackRangeLevel, 1);
  // The wallet still holds the 1000 of the last pass, so the first range level at 20 leaves 980.
  EXPECT_EQ(Shown(), 980);
  EXPECT_EQ(panel.txtAttackRange->text, Shortest(Base(UnitTypes::ARCHER).attackRange + 0.5f) + " (+0.5)");
  EXPECT_EQ(panel.txtAttackRangePrice->text, "25");
}

TEST_F(BlacksmithTest, LevelsBoughtAreCarriedByTheNextUnitBoughtOnTheBoard) {
  game.SetBlueGold(1000);
  Click(panel.btNext);  // pikeman
  Click(panel.btHealth);
  Click(panel.btHealth);
  Click(panel.btAttackSpeed);
  // The second health level costs 25, while attack speed starts at its own 20, which leaves 935.
  EXPECT_EQ(Shown(), 1000 - 20 - 25 - 20);
  EXPECT_EQ(panel.txtAttackSpeed->text, Shortest(Base(UnitTypes::PIKEMAN).attackSpeed + 0.05f) + " (+0.05)");

  // The player leaves the blacksmith before planning; its rows would lie over the unit buttons.
  game.parts.economy.onBlacksmith->SetActive(false);
  game.Plan(1000);
  game.Drag(game.ScreenOf(*game.parts.economy.unitSelection->btPikeman->GetGameObject()), {game.ScreenOf(1, 1)});
  const UnitManager& bought = *game.Tile(1, 1).unit->GetComponent<UnitManager>();
  // Two health levels of 10 and one speed level of 0.05 are added to the template's figures when
  // the unit is placed.
  EXPECT_EQ(bought.health, Base(UnitTypes::PIKEMAN).health + 20);
  EXPECT_FLOAT_EQ(bought.attackSpeed, Base(UnitTypes::PIKEMAN).attackSpeed + 0.05f);
}

TEST_F(BlacksmithTest, DraggingOnTheAreaTurnsTheUnitByADegreeFor125PixelsFromWhereTheDragBegan) {
  const GameObject& unit = *upgrades.spawnedUnit;
  const auto yaw = [&unit] { return platform::Rotations::EulerAngles(unit.localRotation).y; };
  GameObject* area = game.parts.economy.onBlacksmith->Find("DragArea");
  ASSERT_NE(area, nullptr);
  const glm::vec2 start = game.ScreenOf(*area) - glm::vec2(150.0f, 0.0f);
  game.Down(start);
  // The drag begins where the pointer has gone far enough from the press to make it one: it turns nothing yet.
  game.Move(start + glm::vec2(0.0f, 20.0f));
  EXPECT_NEAR(yaw(), 0.0f, 1e-3f);
  // Each move turns by the whole distance from where the drag began, not by the last step: three
  // moves at 125 pixels give three times -1 degree, read as 357 because the angle is reported from
  // 0 to 360. The changing height has no effect. The move to 250 pixels then adds -2 degrees,
  // giving 355.
  for (float y : {20.0f, 30.0f, 40.0f}) game.Move(start + glm::vec2(125.0f, y));
  EXPECT_NEAR(yaw(), 357.0f, 1e-3f);
  game.Move(start + glm::vec2(250.0f, 40.0f));
  EXPECT_NEAR(yaw(), 355.0f, 1e-3f);
  game.Up();
}

TEST_F(BlacksmithTest, BuyingWhileCollectedCoinsStillFlyKeepsTheirGoldInTheSave) {
  game.SetBlueGold(50);
  // The battle end screen's collect: the coins fly, the record rises at once and is saved.
  game.parts.economy.effectManageer->ShowCollectEffect(10);
  GameDataStatics::GAME_DATA->blueGold += 10;
  game.parts.gameDataController->SaveGameData();
  // The record goes 50 + 10 - 20 = 40 while the display still lacks coins in flight. Taking the
  // price from a displayed 50 would save 30 and lose the 10 collected.
  Click(panel.btHealth);
  EXPECT_EQ(upgrades.infantryUpgrades->healthLevel, 1);
  EXPECT_EQ(Saved().blueGold, 40);
  EXPECT_LT(Shown(), 40);
  // Once the coins have landed the display catches up with the record, and the save must not have
  // changed meanwhile.
  game.Frames(120);
  EXPECT_EQ(Shown(), 40);
  EXPECT_EQ(Saved().blueGold, 40);
}

}  // namespace
