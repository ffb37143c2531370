/*
 * Runs real battles to check the battle pool and the army search, and checks the boards of the
 * kind matrix without fighting. The pool must give the same results with one worker as with
 * several. The search fights its candidates through a judge that uses the pool, and the armies it
 * returns are fought again outside the pool to confirm their verdicts.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "BoardText.h"
#include "app/HeadlessBattle.h"
#include "app/solver/ArmySearch.h"
#include "app/solver/BattlePool.h"
#include "app/solver/KindMatrix.h"
#include "content/UnitStatistics.h"

using namespace app::solver;

namespace {

// Loads from the asset folder on the first call and is shared by the tests; the reference stays
// valid until the program ends.
const std::vector<content::UnitStatistics>& Statistics() {
  static const auto statistics = content::UnitStatistics::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets");
  return statistics;
}

const std::vector<std::string> kSkirmish = {
    "....,,,,",
    "....,a,,",
    "...#,i,,",
    "....,,,,",
};

TEST(BattlePool, WorkerProcessesFightEachBattleAsOneProcessDoes) {
  const auto level = BoardText(kSkirmish, 400);
  const auto progress = VoGameData::GameData::CreateDefault();
  std::vector<Trial> trials;
  for (const int row : {0, 1, 3}) {  // (3, 2) is the obstacle
    // Three trials for each row, in this order, put an empty army at index 2, which the check
    // after the loop relies on.
    trials.push_back({level, {{UnitTypes::INFANTRY, 3, row}, {UnitTypes::ARCHER, 1, 2}}, progress});
    trials.push_back({level, {{UnitTypes::CAVALRY, 2, row}}, progress});
    trials.push_back({level, {}, progress});
  }
  BattlePool alone(Statistics(), 1);
  BattlePool workers(Statistics(), 4);
  const auto one = alone.Fight(trials);
  const auto many = workers.Fight(trials);
  ASSERT_EQ(many.size(), trials.size());
  for (std::size_t i = 0; i < trials.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(many[i].victory, one[i].victory);
    // Time and health are compared without a tolerance, since spreading the battles over workers
    // must not change them at all.
    EXPECT_EQ(many[i].seconds, one[i].seconds);
    EXPECT_EQ(many[i].allyHealth, one[i].allyHealth);
    EXPECT_EQ(many[i].enemyHealth, one[i].enemyHealth);
    EXPECT_TRUE(many[i].ended);
  }
  EXPECT_FALSE(many[2].victory) << "no army";
  EXPECT_EQ(workers.Battles(), static_cast<long>(trials.size()));
}

TEST(ArmySearch, TheArmiesItFindsWinInTheBattleCommandsOwnFight) {
  const auto level = BoardText(kSkirmish, 450);
  const auto progress = VoGameData::GameData::CreateDefault();
  const LevelBoard board(*level);
  BattlePool pool(Statistics(), 4);
  ArmyJudge judge(pool, level, progress);
  const SearchResult result = ArmySearch(board, judge, 5).Run(100);
  ASSERT_TRUE(result.best.has_value());
  ASSERT_TRUE(result.cheapest.has_value());
  // Both picks may be the same army, so these comparisons allow equality.
  EXPECT_LE(result.cheapest->verdict.cost, result.best->verdict.cost);
  EXPECT_GE(result.best->verdict.allyHealth, result.cheapest->verdict.allyHealth);
  EXPECT_GE(result.battles, 100) << "the budget spent";
  for (const Found* found : {&*result.best, &*result.cheapest}) {
    EXPECT_LE(LevelBoard::Cost(found->army), 450);
    // Uses the pool's own time limit, because a different one could cut the battle off at another
    // moment and change its outcome.
    const app::BattleOutcome outcome =
        app::HeadlessBattle::FightLevel(Statistics(), level, found->army, *progress, BattlePool::MAX_SECONDS, "found");
    EXPECT_TRUE(outcome.victory);
    EXPECT_FLOAT_EQ(outcome.allyHealth, found->verdict.allyHealth) << "the very battle the search fought";
  }
}

TEST(ArmySearch, AStopEndsTheSearchAfterItsFirstDraftsWithWhatTheyFound) {
  const auto level = BoardText(kSkirmish, 450);
  const auto progress = VoGameData::GameData::CreateDefault();
  const LevelBoard board(*level);
  BattlePool pool(Statistics(), 2);
  ArmyJudge judge(pool, level, progress);
  // Set before the run starts, so the outcome does not depend on when a stop arrives.
  const std::atomic<bool> stop{true};
  const SearchResult stopped = ArmySearch(board, judge, 5).Run(100, &stop);
  EXPECT_GT(stopped.battles, 0) << "the first drafts are fought";
  EXPECT_LT(stopped.battles, 100) << "no generation after the stop; without it the budget is spent (above)";
}

TEST(KindMatrix, EachSideBuysItsKindForTheSamePurse) {
  for (const UnitTypes kind : LevelBoard::KINDS) {
    const LevelBoard board(*KindMatrix::Level(kind));
    EXPECT_LE(board.EnemyPrice(), KindMatrix::PURSE);
    EXPECT_GT(board.EnemyPrice() + LevelBoard::Price(kind), KindMatrix::PURSE) << "not one more fits";
    for (const EnemyUnit& enemy : board.enemies) EXPECT_EQ(enemy.kind, kind);
    // The room for allies is the same whichever kind the enemy buys.
    EXPECT_EQ(board.freeTiles.size(), 28u);
  }
}

}  // namespace
