/*
 * Checks the text a UnitInfoCard gives for a unit kind and for a placed unit. DescribeKind starts
 * from template figures and adds the bought levels, while Describe takes a unit's figures as they
 * are and uses the levels for the step in brackets. Both return UnitInfoLines, which the tests
 * compare as exact strings, number format included.
 */
#include <gtest/gtest.h>

#include "battle/UnitManager.h"
#include "board/UnitInfoCard.h"

namespace {

// The arguments run damage, health, movement, range, speed, while the expected lines run health,
// damage, attack speed, range, movement, so take care when adding a case.
VoGameData::UnitUpgrade Levels(int32_t damage, int32_t health, int32_t movement, int32_t range, int32_t speed) {
  VoGameData::UnitUpgrade levels;
  levels.attackDamageLevel = damage;
  levels.healthLevel = health;
  levels.movementSpeedLevel = movement;
  levels.attackRangeLevel = range;
  levels.attackSpeedLevel = speed;
  return levels;
}

struct KindCase {
  const char* what;
  UnitTypes type;
  VoGameData::UnitUpgrade levels;
  UnitInfoLines expected;
};

TEST(UnitInfoCardTest, AKindShowsItsTemplateRaisedByTheBoughtLevelsAndTheNextStep) {
  UnitManager stats;
  stats.health = 130;
  stats.attackDamage = 11;
  stats.attackSpeed = 1.0f;
  stats.attackRange = 1.3f;
  stats.movementSpeed = 150.0f;
  // The pikeman row: 130 + 3 * 10 = 160 health, 11 + 2 * 2 = 15 damage, 1 + 2 * 0.05 = 1.1 attack
  // speed, 1.3 + 4 * 0.5 = 3.3 range and 150 + 20 = 170 movement. Range levels raise the figure
  // for him too, but the step in brackets appears for archers. Levels are held to 0 to 10 before
  // they are multiplied, as 2147483647 * 10 would overflow an int32_t.
  const KindCase cases[] = {
      {"nothing bought",
       UnitTypes::INFANTRY,
       Levels(0, 0, 0, 0, 0),
       {"Infantry", "Holds the front line.", "130 (+10)", "11 (+2)", "1 (+0.05)", "1.3", "150 (+20)"}},
      {"some levels, range not for sale",
       UnitTypes::PIKEMAN,
       Levels(2, 3, 1, 4, 2),
       {"Pikeman", "Strikes past the front line.", "160 (+10)", "15 (+2)", "1.1 (+0.05)", "3.3", "170 (+20)"}},
      {"archers buy range",
       UnitTypes::ARCHER,
       Levels(0, 0, 0, 2, 0),
       {"Archer", "Shoots the undead from afar.", "130 (+10)", "11 (+2)", "1 (+0.05)", "2.3 (+0.5)", "150 (+20)"}},
      {"the top level sells no step",
       UnitTypes::CAVALRY,
       Levels(10, 9, 10, 0, 10),
       {"Cavalry", "The fastest to reach the enemy.", "220 (+10)", "31 (max)", "1.5 (max)", "1.3", "350 (max)"}},
      {"levels far past the top show the top",
       UnitTypes::ARCHER,
       Levels(2000000000, 2147483647, 2147483647, 2147483647, 2147483647),
       {"Archer", "Shoots the undead from afar.", "230 (max)", "31 (max)", "1.5 (max)", "6.3 (max)", "350 (max)"}},
      {"negative levels show the template",
       UnitTypes::INFANTRY,
       Levels(-5, -2147483647 - 1, -1, -1, -1000),
       {"Infantry", "Holds the front line.", "130 (+10)", "11 (+2)", "1 (+0.05)", "1.3", "150 (+20)"}},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.what);
    const UnitInfoLines lines = UnitInfoCard::DescribeKind(c.type, stats, c.levels);
    EXPECT_EQ(lines.name, c.expected.name);
    EXPECT_EQ(lines.role, c.expected.role);
    EXPECT_EQ(lines.health, c.expected.health);
    EXPECT_EQ(lines.damage, c.expected.damage);
    EXPECT_EQ(lines.attackSpeed, c.expected.attackSpeed);
    EXPECT_EQ(lines.attackRange, c.expected.attackRange);
    EXPECT_EQ(lines.movementSpeed, c.expected.movementSpeed);
  }
}

TEST(UnitInfoCardTest, APlacedUnitShowsItsOwnFiguresWithoutRaisingThemAgain) {
  UnitManager placed;
  placed.health = 160;
  placed.attackDamage = 15;
  placed.attackSpeed = 1.05f;
  placed.attackRange = 7.0f;
  placed.movementSpeed = 120.0f;
  // Health level 3 is already inside the 160; adding it again would show 190. Likewise a range of
  // 7 at level 2 would become 8.
  const UnitInfoLines lines = UnitInfoCard::Describe(UnitTypes::ARCHER, placed, Levels(2, 3, 0, 2, 1));
  EXPECT_EQ(lines.health, "160 (+10)");
  EXPECT_EQ(lines.damage, "15 (+2)");
  EXPECT_EQ(lines.attackSpeed, "1.05 (+0.05)");
  EXPECT_EQ(lines.attackRange, "7 (+0.5)");
  EXPECT_EQ(lines.movementSpeed, "120 (+20)");
}

}  // namespace
