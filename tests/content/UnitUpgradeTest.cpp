/*
 * Checks how upgrade levels change a unit's statistics and how the result reaches the parts that
 * use them. Each case places a unit on a new battle ground, overwrites its statistics with round
 * base values, fills an upgrade and calls SetUpgrade. The first test also reads the navigation
 * agent, the animator and the health bar, which must follow the raised values. The second feeds
 * levels far outside the normal range and looks at the statistics alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "BattleGround.h"
#include "battle/BaseAnimationManager.h"
#include "battle/HealthBar.h"
#include "platform/Animator.h"
#include "platform/NavigationAgent.h"
#include "platform/Slider.h"

using testing_support::BattleGround;

namespace {

// Calls add up because each one starts from the unit's current values, not from a stored base.
// With damage level 3 the attack damage goes from 5 to 11 on the first call and to 17 on the
// second.
TEST(UnitUpgrade, SetUpgradeAddsTheLevelsTimesTheIncrementsEveryTimeItIsCalled) {
  struct Levels {
    int attackDamage, health, movementSpeed, attackRange, attackSpeed;
  };
  // One level is worth 2 attack damage, 10 health, 20 movement speed, 0.5 attack range or 0.05
  // attack speed. Range level 3 therefore gives 1.0 + 3 * 0.5 = 2.5.
  struct Case {
    const char* what;
    Levels levels;
    int calls;
    int attackDamage, health;
    float movementSpeed, attackRange, attackSpeed;
  };
  // On a unit with attack damage 5, health 100, movement speed 5.0, attack range 1.0 and attack speed 1.0.
  const Case cases[] = {
      {"no levels", {0, 0, 0, 0, 0}, 1, 5, 100, 5.0f, 1.0f, 1.0f},
      {"damage, health and speed", {3, 2, 1, 0, 0}, 1, 11, 120, 25.0f, 1.0f, 1.0f},
      {"the same twice", {3, 2, 1, 0, 0}, 2, 17, 140, 45.0f, 1.0f, 1.0f},
      {"range and attack speed", {0, 0, 0, 3, 2}, 1, 5, 100, 5.0f, 2.5f, 1.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleGround ground;
    UnitManager& unit = ground.Ally(UnitTypes::INFANTRY, 0.0f, 1.0f);
    unit.attackDamage = 5;
    unit.health = 100;
    unit.movementSpeed = 5.0f;
    unit.attackRange = 1.0f;
    unit.attackSpeed = 1.0f;
    // No case expects a speed that comes from 99, so the check below passes only if SetUpgrade
    // writes the agent's speed, even when all levels are zero.
    unit.agent->speed = 99.0f;
    VoGameData::UnitUpgrade upgrade;
    upgrade.attackDamageLevel = c.levels.attackDamage;
    upgrade.healthLevel = c.levels.health;
    upgrade.movementSpeedLevel = c.levels.movementSpeed;
    upgrade.attackRangeLevel = c.levels.attackRange;
    upgrade.attackSpeedLevel = c.levels.attackSpeed;
    for (int call = 0; call < c.calls; ++call) unit.SetUpgrade(upgrade);

    EXPECT_EQ(unit.attackDamage, c.attackDamage);
    EXPECT_EQ(unit.health, c.health);
    EXPECT_FLOAT_EQ(unit.movementSpeed, c.movementSpeed);
    EXPECT_FLOAT_EQ(unit.attackRange, c.attackRange);
    EXPECT_FLOAT_EQ(unit.attackSpeed, c.attackSpeed);
    // The agent and the animator use different scales: a movement speed of 25 becomes 0.25 for the
    // agent and 0.125 for the animator.
    EXPECT_FLOAT_EQ(unit.agent->speed, c.movementSpeed / 100.0f);
    const platform::Animator& animator = *unit.animationManager->animator;
    EXPECT_FLOAT_EQ(animator.GetFloat("movementSpeed"), c.movementSpeed / 200.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("attackSpeed"), c.attackSpeed);
    const platform::Slider& bar = *unit.healthBar->slider;
    EXPECT_FLOAT_EQ(bar.MaxValue(), static_cast<float>(c.health));
    EXPECT_FLOAT_EQ(bar.Value(), static_cast<float>(c.health)) << "a full bar";
  }
}

// Levels are held between 0 and 10 before they are multiplied, so the largest level gives the same
// 5 + 10 * 2 = 25 attack damage as level 10, and a negative level takes nothing away.
TEST(UnitUpgrade, LevelsOutsideWhatTheBlacksmithSellsRaiseAUnitAsFarAsTheTopLevelAndNoFurther) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* what;
    int32_t level;
    int baseHealth;
    int attackDamage, health;
    float movementSpeed, attackRange, attackSpeed;
  };
  // On a unit with attack damage 5, movement speed 5.0, attack range 1.0 and attack speed 1.0.
  const Case cases[] = {
      {"the top level", 10, 100, 25, 200, 205.0f, 6.0f, 1.5f},
      {"the largest level", kMax, 100, 25, 200, 205.0f, 6.0f, 1.5f},
      {"a negative level", -1000, 100, 5, 100, 5.0f, 1.0f, 1.0f},
      {"the smallest level", std::numeric_limits<int32_t>::min(), 100, 5, 100, 5.0f, 1.0f, 1.0f},
      {"health near the limit", kMax, kMax - 10, 25, kMax, 205.0f, 6.0f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleGround ground;
    UnitManager& unit = ground.Ally(UnitTypes::ARCHER, 0.0f, 1.0f);
    unit.attackDamage = 5;
    // Health varies by case because the sum can overflow even with a valid level: kMax - 10 plus
    // 100 must stop at kMax instead of wrapping to a negative number.
    unit.health = c.baseHealth;
    unit.movementSpeed = 5.0f;
    unit.attackRange = 1.0f;
    unit.attackSpeed = 1.0f;
    VoGameData::UnitUpgrade upgrade;
    upgrade.attackDamageLevel = c.level;
    upgrade.healthLevel = c.level;
    upgrade.movementSpeedLevel = c.level;
    upgrade.attackRangeLevel = c.level;
    upgrade.attackSpeedLevel = c.level;
    unit.SetUpgrade(upgrade);

    EXPECT_EQ(unit.attackDamage, c.attackDamage);
    EXPECT_EQ(unit.health, c.health);
    EXPECT_FLOAT_EQ(unit.movementSpeed, c.movementSpeed);
    EXPECT_FLOAT_EQ(unit.attackRange, c.attackRange);
    EXPECT_FLOAT_EQ(unit.attackSpeed, c.attackSpeed);
  }
}

}  // namespace
