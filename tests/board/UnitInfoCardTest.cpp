/*
 * Compares the text lines of UnitInfoCard with figures worked out by hand for a kind on sale, a
 * unit already placed and an enemy. The tests fill a bare UnitManager, attach a Swinging so that
 * the time between blows can be derived from an animation, and pass bought levels where they
 * apply. DescribeKind raises the figures by those levels, Describe uses them for the next step
 * alone, and DescribeEnemy takes none.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/BaseAnimationManager.h"
#include "battle/UnitManager.h"
#include "board/UnitInfoCard.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Scene.h"

namespace {

// The arguments share one type, so a swapped pair still compiles; the order is damage, health,
// movement, range, speed.
VoGameData::UnitUpgrade Levels(int32_t damage, int32_t health, int32_t movement, int32_t range, int32_t speed) {
  VoGameData::UnitUpgrade levels;
  levels.attackDamageLevel = damage;
  levels.healthLevel = health;
  levels.movementSpeedLevel = movement;
  levels.attackRangeLevel = range;
  levels.attackSpeedLevel = speed;
  return levels;
}

// A unit whose attack animation swings once in 0.8 s at attack speed 1.
class Swinging {
 public:
  // Points unit.animationManager at a component in this object's own scene, so the object has to
  // live as long as the unit is being described.
  explicit Swinging(UnitManager& unit) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddFloat("attackSpeed", 1.0f);
    controller->AddState("ATTACK", std::make_shared<platform::AnimationClip>("attack", 0.8f, true), 1.0f,
                         "attackSpeed");
    platform::GameObject& model = scene.CreateObject("Model");
    model.AddComponent<platform::Animator>(controller);
    unit.animationManager = model.AddComponent<BaseAnimationManager>();
  }

 private:
  platform::Scene scene;
};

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
  const Swinging swing(stats);
  // In the pikeman row damage is 11 + 2 * 2 = 15 and speed 1 + 2 * 0.05 = 1.1, so a blow takes 0.8
  // / 1.1 = 0.73 s and damage per second is 20.6. The step is the difference to the next level,
  // 0.8 / 1.15 = 0.70, hence -0.03. Levels are first brought into 0 to 10, so huge ones give
  // health 130 + 100 = 230 and negative ones the plain 130.
  const KindCase cases[] = {
      {"nothing bought",
       UnitTypes::INFANTRY,
       Levels(0, 0, 0, 0, 0),
       {"Infantry", "Holds the front line.", "130 (+10)", "11 (+2)", "0.8 s (-0.04)", "13.8", "1.3", "150 (+20)",
        "100 red gold"}},
      {"some levels, range not for sale",
       UnitTypes::PIKEMAN,
       Levels(2, 3, 1, 4, 2),
       {"Pikeman", "Strikes past the front line.", "160 (+10)", "15 (+2)", "0.73 s (-0.03)", "20.6", "3.3", "170 (+20)",
        "125 red gold"}},
      {"archers buy range",
       UnitTypes::ARCHER,
       Levels(0, 0, 0, 2, 0),
       {"Archer", "Shoots the undead from afar.", "130 (+10)", "11 (+2)", "0.8 s (-0.04)", "13.8", "2.3 (+0.5)",
        "150 (+20)", "150 red gold"}},
      {"the top level sells no step",
       UnitTypes::CAVALRY,
       Levels(10, 9, 10, 0, 10),
       {"Cavalry", "The fastest to reach the enemy.", "220 (+10)", "31 (max)", "0.53 s (max)", "58.1", "1.3",
        "350 (max)", "175 red gold"}},
      {"levels far past the top show the top",
       UnitTypes::ARCHER,
       Levels(2000000000, 2147483647, 2147483647, 2147483647, 2147483647),
       {"Archer", "Shoots the undead from afar.", "230 (max)", "31 (max)", "0.53 s (max)", "58.1", "6.3 (max)",
        "350 (max)", "150 red gold"}},
      {"negative levels show the template",
       UnitTypes::INFANTRY,
       Levels(-5, -2147483647 - 1, -1, -1, -1000),
       {"Infantry", "Holds the front line.", "130 (+10)", "11 (+2)", "0.8 s (-0.04)", "13.8", "1.3", "150 (+20)",
        "100 red gold"}},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.what);
    const UnitInfoLines lines = UnitInfoCard::DescribeKind(c.type, stats, c.levels);
    EXPECT_EQ(lines.name, c.expected.name);
    EXPECT_EQ(lines.role, c.expected.role);
    EXPECT_EQ(lines.health, c.expected.health);
    EXPECT_EQ(lines.damage, c.expected.damage);
    EXPECT_EQ(lines.secondsBetweenBlows, c.expected.secondsBetweenBlows);
    EXPECT_EQ(lines.damagePerSecond, c.expected.damagePerSecond);
    // Range levels count for the pikeman too, 1.3 + 4 * 0.5 = 3.3, but the next step appears for
    // archers alone.
    EXPECT_EQ(lines.attackRange, c.expected.attackRange);
    EXPECT_EQ(lines.movementSpeed, c.expected.movementSpeed);
    EXPECT_EQ(lines.price, c.expected.price);
  }
}

TEST(UnitInfoCardTest, APlacedUnitShowsItsOwnFiguresWithoutRaisingThemAgain) {
  UnitManager placed;
  placed.health = 160;
  placed.attackDamage = 15;
  placed.attackSpeed = 1.05f;
  placed.attackRange = 7.0f;
  placed.movementSpeed = 120.0f;
  const Swinging swing(placed);
  // The levels decide just the step in brackets: the health of 160 stays as it is, where raising
  // it by level 3 would give 190. A blow takes 0.8 / 1.05 = 0.76 s, so 15 damage makes 19.7 per
  // second.
  const UnitInfoLines lines = UnitInfoCard::Describe(UnitTypes::ARCHER, placed, Levels(2, 3, 0, 2, 1));
  EXPECT_EQ(lines.health, "160 (+10)");
  EXPECT_EQ(lines.damage, "15 (+2)");
  EXPECT_EQ(lines.secondsBetweenBlows, "0.76 s (-0.03)");
  EXPECT_EQ(lines.damagePerSecond, "19.7");
  EXPECT_EQ(lines.attackRange, "7 (+0.5)");
  EXPECT_EQ(lines.movementSpeed, "120 (+20)");
}

TEST(UnitInfoCardTest, AnEnemyShowsItsFiguresWithNoBlacksmithSteps) {
  UnitManager enemy;
  enemy.health = 120;
  enemy.attackDamage = 19;
  enemy.attackSpeed = 1.0f;
  enemy.attackRange = 2.2f;
  enemy.movementSpeed = 90.0f;
  const Swinging swing(enemy);
  // No levels are passed and no line has brackets. Damage per second is 19 / 0.8 = 23.75, shown as
  // 23.8, and the price is still that of the kind.
  const UnitInfoLines lines = UnitInfoCard::DescribeEnemy(UnitTypes::PIKEMAN, enemy);
  EXPECT_EQ(lines.name, "Pikeman");
  EXPECT_EQ(lines.health, "120");
  EXPECT_EQ(lines.damage, "19");
  EXPECT_EQ(lines.secondsBetweenBlows, "0.8 s");
  EXPECT_EQ(lines.damagePerSecond, "23.8");
  EXPECT_EQ(lines.attackRange, "2.2");
  EXPECT_EQ(lines.movementSpeed, "90");
  EXPECT_EQ(lines.price, "125 red gold");
}

}  // namespace
