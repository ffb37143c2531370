/*
 * Checks that a click on the start button clears isDeath on allies and enemies alike; the flag is
 * raised on each unit first, so a unit the click passed over would fail the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ScreenGround.h"

using testing_support::ScreenGround;

namespace {

TEST(UIGameManager, TheStartButtonClearsTheDeathFlagOfEveryUnitOnTheBoard) {
  ScreenGround ground;
  ground.EnterGame(0);
  std::vector<UnitManager*> units;
  for (UnitTypes type : {UnitTypes::ARCHER, UnitTypes::CAVALRY})
    units.push_back(ground.Ally(type).GetComponent<UnitManager>());
  units.push_back(ground.Unit(*ground.desk->enemyUnits, UnitTypes::PIKEMAN).GetComponent<UnitManager>());
  for (UnitManager* unit : units) unit->isDeath = true;

  ground.Click(*ground.game->btStartBattle);
  for (const UnitManager* unit : units) EXPECT_FALSE(unit->isDeath);
}

}  // namespace
