/*
 * Pins the blue gold earned by surviving units and the price of the next upgrade level, which
 * depends on a base price and the level already bought.
 */
#include <gtest/gtest.h>

#include "core/Prices.h"

namespace {

TEST(Prices, SurvivorsEarnTheirPriceInHundredsRoundedHalfUp) {
  // A pikeman (125) rounds down to 1 and a cavalry unit (175) up to 2.
  EXPECT_EQ(Prices::infantryBlueGold, 1);
  EXPECT_EQ(Prices::archerBlueGold, 2);
  EXPECT_EQ(Prices::pikemanBlueGold, 1);
  EXPECT_EQ(Prices::cavalryBlueGold, 2);
}

TEST(Prices, NextUpgradeLevelCostsFiveMorePerLevelBought) {
  // The index is the level already bought: 20 + 5 * level, so level 3 costs 35.
  const int32_t expected[] = {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70};
  const int32_t bases[] = {Prices::upgradeAttackDamagePrice, Prices::upgradeHealthPrice,
                           Prices::upgradeMovementSpeedPrice, Prices::upgradeAttackRangePrice,
                           Prices::upgradeAttackSpeedPrice};
  for (const int32_t base : bases) {
    int32_t allTen = 0;
    for (int32_t level = 0; level <= 10; ++level) {
      SCOPED_TRACE(level);
      EXPECT_EQ(Prices::UpgradeLevelPrice(base, level), expected[level]);
      if (level < 10) {
        // Ten purchases, made at levels 0 to 9: 20 + 25 + ... + 65 = 425. The price at level 10
        // stays out of the sum.
        allTen += Prices::UpgradeLevelPrice(base, level);
      }
    }
    // Raising one property from level 0 to 10.
    EXPECT_EQ(allTen, 425);
  }
}

TEST(Prices, ALevelOutsideWhatIsSoldIsPricedAsTheNearestOneSold) {
  struct Case {
    int32_t level, price;
  };
  // The level is held to 0 to 10 before it is multiplied; 5 * 2147483647 would overflow.
  const Case cases[] = {{11, 70}, {1000, 70}, {2147483647, 70}, {-1, 20}, {-2147483647 - 1, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(Prices::UpgradeLevelPrice(Prices::upgradeHealthPrice, c.level), c.price);
  }
}

}  // namespace
