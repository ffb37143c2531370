/*
 * Checks that a blue gold reward turns into flying coins which together raise the shown count by
 * exactly the reward. Each test sets the wallet to 7, calls ShowCollectEffect, inspects the coins
 * before a frame has run, then steps 120 frames of a sixtieth of a second and reads the text
 * again. Coins hang under the same parent as the points they leave from, so a child count back at
 * the number of points means that every coin has landed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "EconomyGround.h"
#include "economy/BlueGold.h"
#include "economy/EffectManageer.h"

using testing_support::EconomyGround;

namespace {

TEST(CollectEffect, ARewardOfNLaunchesNCoinsThatRaiseTheShownCountByExactlyN) {
  EconomyGround game;
  EffectManageer& effect = *game.parts.economy.effectManageer;
  const platform::GameObject& flights = *effect.canvasEffectParent;
  const platform::Text& shown = *game.parts.economy.goldManager->txtBlueGold;
  game.SetBlueGold(7);

  effect.ShowCollectEffect(0);
  // A reward of zero adds no coin, so the children are just the points.
  EXPECT_EQ(flights.ChildCount(), effect.blueGoldPoints.size());

  const std::size_t points = flights.ChildCount();
  effect.ShowCollectEffect(12);
  ASSERT_EQ(flights.ChildCount(), points + 12);
  // Each coin starts on one of the points and flies to the blue gold display.
  const glm::vec2 display = game.ScreenOf(*effect.blueGoldPanel);
  for (std::size_t i = points; i < flights.ChildCount(); ++i) {
    const BlueGold& coin = *flights.Child(i).GetComponent<BlueGold>();
    EXPECT_TRUE(coin.isThereTarget);
    EXPECT_EQ(glm::vec2(coin.target), display);
    bool onAPoint = false;
    for (const auto& point : effect.blueGoldPoints)
      onAPoint = onAPoint || glm::distance(game.ScreenOf(*point), game.ScreenOf(flights.Child(i))) < 1e-3f;
    EXPECT_TRUE(onAPoint);
  }
  // Launching alone leaves the text as it was; the count rises only once frames run.
  EXPECT_EQ(shown.text, "7");

  // Counting up as they land, never past the reward.
  int last = 7;
  for (int frame = 0; frame < 120; ++frame) {
    game.Frames(1);
    const int now = std::stoi(shown.text);
    EXPECT_GE(now, last);
    EXPECT_LE(now, 19);
    last = now;
  }
  EXPECT_EQ(shown.text, "19");
  EXPECT_EQ(flights.ChildCount(), points);
  EXPECT_EQ(game.sounds.Played().size(), 12u);
}

// The wallet shows 7 blue gold; the coins fly under `flights`, which holds their `points` of departure first.
struct Wallet {
  EconomyGround game;
  EffectManageer& effect = *game.parts.economy.effectManageer;
  const platform::GameObject& flights = *effect.canvasEffectParent;
  const platform::Text& shown = *game.parts.economy.goldManager->txtBlueGold;
  // The comma operator sets the wallet before the children are counted. Members initialise in
  // declaration order, so this one has to stay below the game and the reference it reads.
  const std::size_t points = (game.SetBlueGold(7), flights.ChildCount());
};

TEST(CollectEffect, ALargeRewardFliesAsAtMostFortyCoinsWhoseSharesAddUpToExactlyTheReward) {
  struct Case {
    int reward, coins;
  };
  // With 99 over 40 coins the integer quotient is 2, so shares are 2 or 3: nineteen coins of 3 and
  // twenty-one of 2 make 99. The largest reward plus the initial 7 is 2147483007, still within 32
  // bits.
  const Case cases[] = {{40, 40}, {41, 40}, {99, 40}, {1000, 40}, {1000000, 40}, {2147483000, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    Wallet wallet;
    EconomyGround& game = wallet.game;
    EffectManageer& effect = wallet.effect;
    const platform::GameObject& flights = wallet.flights;
    const platform::Text& shown = wallet.shown;
    const std::size_t points = wallet.points;

    effect.ShowCollectEffect(c.reward);
    ASSERT_EQ(flights.ChildCount(), points + static_cast<std::size_t>(c.coins));
    long long shares = 0;
    for (std::size_t i = points; i < flights.ChildCount(); ++i) {
      const int value = flights.Child(i).GetComponent<BlueGold>()->value;
      EXPECT_GE(value, c.reward / c.coins);
      EXPECT_LE(value, c.reward / c.coins + 1);
      shares += value;
    }
    EXPECT_EQ(shares, c.reward);

    long long last = 7;
    for (int frame = 0; frame < 120; ++frame) {
      game.Frames(1);
      const long long now = std::stoll(shown.text);
      EXPECT_GE(now, last);
      EXPECT_LE(now, 7LL + c.reward);
      last = now;
    }
    EXPECT_EQ(shown.text, std::to_string(7LL + c.reward));
    EXPECT_EQ(flights.ChildCount(), points);
  }
}

TEST(CollectEffect, RewardsCollectedWithoutAFrameBetweenShareAtMostFortyCoinsInTheAir) {
  struct Case {
    int collects, reward;
  };
  // Three rewards of 30 make 90, so the cap of forty is exceeded across calls though no single
  // reward reaches it. The last pair sums to 4294966000, beyond 32 bits, hence the 64-bit sums
  // here and a final text of 2147483647.
  const Case cases[] = {{1000, 1}, {100, 7}, {3, 30}, {2, 2147483000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.collects) + " of " + std::to_string(c.reward));
    Wallet wallet;
    EconomyGround& game = wallet.game;
    EffectManageer& effect = wallet.effect;
    const platform::GameObject& flights = wallet.flights;
    const platform::Text& shown = wallet.shown;
    const std::size_t points = wallet.points;

    for (int i = 0; i < c.collects; ++i) effect.ShowCollectEffect(c.reward);
    EXPECT_LE(flights.ChildCount(), points + EffectManageer::MAX_COINS);
    long long carried = 0;
    for (const BlueGold* coin : effect.CoinsInFlight()) carried += coin->value;
    const long long collected = static_cast<long long>(c.collects) * c.reward;
    // A wallet past the largest 32-bit count stays there.
    const long long total = std::min<long long>(7 + collected, std::numeric_limits<int32_t>::max());
    // Past the limit the coins' sum is left unchecked; only the final text is compared.
    if (collected < std::numeric_limits<int32_t>::max()) {
      EXPECT_EQ(carried, collected);
    }

    for (int frame = 0; frame < 120; ++frame) game.Frames(1);
    EXPECT_EQ(shown.text, std::to_string(total));
    EXPECT_EQ(flights.ChildCount(), points);
  }
}

}  // namespace
