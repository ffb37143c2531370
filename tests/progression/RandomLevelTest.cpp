/*
 * Creates random levels from fixed seeds and checks the rules they keep: the board's shape, where
 * obstacles and units stand, and the gold that follows from the army's price. One test sweeps many
 * seeds, checking limits in each level and then that the limits were reached across all of them.
 * The others cover repeatability and the rounding of gold. Levels draw from one shared generator,
 * so a test seeds it before creating any.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <set>
#include <string>

#include "core/LevelText.h"
#include "core/Prices.h"
#include "platform/Json.h"
#include "platform/Random.h"
#include "progression/LevelManager.h"

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 7;

// Later tests find the shared generator as an unseeded run leaves it.
class RandomLevel : public testing::Test {
 protected:
  void TearDown() override { platform::Random::Seed(platform::Random::DEFAULT_SEED); }
};

TEST_F(RandomLevel, EveryLevelKeepsTheBoardArmyAndGoldRules) {
  const std::regex identifier("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  const LevelManager manager;
  std::set<std::string> ids;
  // These gather over the whole sweep and are checked after the loop, while the counters inside it
  // start again for each seed.
  std::set<int> enemyCounts, obstacleColumns, obstacleRows;
  std::set<UnitTypes> kinds;
  bool obstacleOnEachSide[2] = {false, false};
  constexpr int kSeeds = 400;
  for (int seed = 0; seed < kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    platform::Random::Seed(static_cast<std::uint64_t>(seed));
    const auto level = manager.CreateRandomLevel();
    // A wrong size has to end the test here, since the loops below index by the expected size.
    ASSERT_EQ(level->tableData.size(), static_cast<std::size_t>(kColumns));
    EXPECT_NO_THROW(LevelText::Parse(LevelText::Write(*level))) << "a random level reads as a level text";
    int units = 0, obstacles = 0, price = 0;
    for (int c = 0; c < kColumns; ++c) {
      const auto& column = level->tableData[static_cast<std::size_t>(c)]->columnData;
      ASSERT_EQ(column.size(), static_cast<std::size_t>(kRows));
      // Columns 0 to 3 belong to the player and 4 to 7 to the enemy.
      const bool enemySide = c >= kColumns / 2;
      for (int r = 0; r < kRows; ++r) {
        const TileData& tile = *column[static_cast<std::size_t>(r)];
        EXPECT_EQ(tile.teamType, enemySide ? TeamTypes::TWO : TeamTypes::ONE);
        EXPECT_EQ(tile.raceType, enemySide ? RaceTypes::UNDEAD : RaceTypes::ELF);
        ASSERT_TRUE(tile.tileType == TileTypes::NORMAL || tile.tileType == TileTypes::OBSTACLE);
        if (tile.tileType == TileTypes::OBSTACLE) {
          ++obstacles;
          // The outer rim stays free of obstacles, which leaves columns 1 to 6 and rows 1 to 5.
          EXPECT_TRUE(c > 0 && c < kColumns - 1 && r > 0 && r < kRows - 1) << "obstacle at " << c << "," << r;
          obstacleColumns.insert(c);
          obstacleRows.insert(r);
          obstacleOnEachSide[enemySide ? 1 : 0] = true;
        }
        if (tile.unitType == UnitTypes::NONE) continue;
        ++units;
        kinds.insert(tile.unitType);
        EXPECT_TRUE(enemySide) << "unit on the player's side at " << c << "," << r;
        EXPECT_EQ(tile.tileType, TileTypes::NORMAL) << "unit on an obstacle at " << c << "," << r;
        // The price is added up from the units found on the board, so the gold checks below do not
        // rely on the generator's own reckoning.
        switch (tile.unitType) {
          case UnitTypes::ARCHER:
            price += Prices::archerPrice;
            break;
          case UnitTypes::INFANTRY:
            price += Prices::infantryPrice;
            break;
          case UnitTypes::PIKEMAN:
            price += Prices::pikemanPrice;
            break;
          case UnitTypes::CAVALRY:
            price += Prices::cavalryPrice;
            break;
          default:
            ADD_FAILURE() << "a unit kind the generator never draws";
        }
      }
    }
    EXPECT_GE(obstacles, 1);
    EXPECT_LE(obstacles, 6);
    EXPECT_GE(units, 5);
    EXPECT_LE(units, 13);
    EXPECT_EQ(level->enemyCount, units);
    enemyCounts.insert(units);
    EXPECT_EQ(level->redGold, price);
    EXPECT_EQ(level->blueGold, price * 3 / 100);
    EXPECT_EQ(level->title, "New Random Level");
    EXPECT_FALSE(level->levelState->isCompleted);
    EXPECT_TRUE(std::regex_match(level->levelState->levelId, identifier)) << level->levelState->levelId;
    ids.insert(level->levelState->levelId);
  }
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kSeeds)) << "every level has an identifier of its own";
  // Both ends of every drawn range are reached.
  EXPECT_EQ(*enemyCounts.begin(), 5);
  // The set is ordered, so its first and last entries are the smallest and largest armies seen.
  EXPECT_EQ(*enemyCounts.rbegin(), 13);
  EXPECT_EQ(obstacleColumns, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(obstacleRows, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(kinds,
            (std::set<UnitTypes>{UnitTypes::ARCHER, UnitTypes::INFANTRY, UnitTypes::PIKEMAN, UnitTypes::CAVALRY}));
  EXPECT_TRUE(obstacleOnEachSide[0] && obstacleOnEachSide[1]);
}

TEST_F(RandomLevel, TheSameSeedGivesTheSameLevelAndEachCallANewOne) {
  const LevelManager manager;
  platform::Random::Seed(77);
  const auto first = manager.CreateRandomLevel();
  const auto second = manager.CreateRandomLevel();
  platform::Random::Seed(77);
  const auto again = manager.CreateRandomLevel();
  // The two calls return separate objects, so their contents are compared as JSON, which takes in
  // the level state too.
  EXPECT_EQ(platform::Json(*again).dump(), platform::Json(*first).dump());
  EXPECT_NE(second->levelState->levelId, first->levelState->levelId);
  // Here the pointers themselves are compared: if two levels shared a state, completing one would
  // complete the other.
  EXPECT_NE(second->levelState, first->levelState);
}

// An army lists archers, infantry, pikemen and cavalry in that order, at 150, 100, 125 and 175
// each. Five cavalry and two archers cost 875 + 300 = 1175, and 1175 * 3 / 100 gives 35, where
// dividing first would give 33. With 10 percent on top, red gold is 1292.5 cut to 1292, while blue
// gold stays 35 because it is taken from the price before that addition.
TEST_F(RandomLevel, GoldIsTheArmyPriceWithPercentagesTruncatedAfterMultiplying) {
  struct Case {
    const char* what;
    LevelManager::Army army;
    int redPercent, bluePercent;
    int redGold, blueGold;
  };
  const Case cases[] = {
      {"3 infantry, 2 archers, a cavalry and a pikeman", {2, 3, 1, 1}, 0, 3, 900, 27},
      {"5 cavalry and 2 archers", {2, 0, 0, 5}, 0, 3, 1175, 35},
      {"no army", {0, 0, 0, 0}, 0, 3, 0, 0},
      {"red gold on top, truncated", {2, 0, 0, 5}, 10, 3, 1292, 35},
      {"one archer", {1, 0, 0, 0}, 0, 3, 150, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableData level;
    LevelManager::PriceRandomLevel(level, c.army, c.redPercent, c.bluePercent);
    EXPECT_EQ(level.redGold, c.redGold);
    EXPECT_EQ(level.blueGold, c.blueGold);
  }
}

}  // namespace
