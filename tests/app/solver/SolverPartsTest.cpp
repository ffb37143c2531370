/*
 * Tests the solver's building blocks without fighting a battle: reading a board, scoring results,
 * spending blue gold on upgrades, storing proofs, drafting armies and splicing the report. The
 * board comes first because drafts take their prices, free tiles and enemies from it. Verdicts are
 * built from made-up battle results, so their order can be checked without a simulation. Proofs go
 * through a round trip of writing and parsing, then through faulty texts that must raise an input
 * error.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardText.h"
#include "app/InputError.h"
#include "app/solver/ArmyDraft.h"
#include "app/solver/LevelBoard.h"
#include "app/solver/LevelReport.h"
#include "app/solver/Proof.h"
#include "app/solver/UpgradePath.h"
#include "app/solver/Verdict.h"

using namespace app::solver;
using app::ArmyEntry;
using testing::HasSubstr;

namespace {

// The obstacles on the ally side are at (1, 0) and (3, 2), column first. The enemy has a mage at
// (4, 2), an archer at (5, 1), a pikeman at (5, 3) and cavalry at (7, 2).
const std::vector<std::string> kFenced = {
    ".#..,,,,",
    "....,a,,",
    "...#m,,c",
    "....,p,#",
};

TEST(LevelBoard, ReadsTheFreeTilesAndTheEnemyArmyAsTheBoardPlacesThem) {
  const LevelBoard board(*BoardText(kFenced, 500));
  EXPECT_EQ(board.budget, 500);
  EXPECT_EQ(board.freeTiles.size(), 14u);  // 16 ally tiles less two obstacles
  EXPECT_EQ(std::count(board.freeTiles.begin(), board.freeTiles.end(), Tile{1, 0}), 0);
  EXPECT_EQ(std::count(board.freeTiles.begin(), board.freeTiles.end(), Tile{3, 2}), 0);
  EXPECT_EQ(board.frontColumn, 3);
  EXPECT_EQ(board.backColumn, 0);
  ASSERT_EQ(board.enemies.size(), 4u);
  // Column by column, as the board places them.
  EXPECT_EQ(board.enemies[0].kind, UnitTypes::INFANTRY) << "a mage stands as infantry";
  // Column 4 is read before column 5, so the mage in row 2 comes ahead of the archer in row 1.
  EXPECT_EQ(board.enemies[0].tile, (Tile{4, 2}));
  EXPECT_EQ(board.enemies[1].kind, UnitTypes::ARCHER);
  // Archer, infantry, pikeman and cavalry, 550 in all; the mage is priced as the infantry it
  // stands as.
  EXPECT_EQ(board.EnemyPrice(), 150 + 100 + 125 + 175);
  EXPECT_EQ(LevelBoard::Describe({UnitTypes::PIKEMAN, UnitTypes::ARCHER, UnitTypes::PIKEMAN, UnitTypes::CAVALRY}),
            "1 archer, 2 pikemen, 1 cavalry");
}

TEST(LevelBoard, EveryKindHasACounterOfAnotherKind) {
  for (const UnitTypes kind : LevelBoard::KINDS) {
    EXPECT_NE(LevelBoard::CounterOf(kind), kind);
    EXPECT_NE(LevelBoard::CounterOf(LevelBoard::CounterOf(kind)), kind) << "no pair only counters each other";
  }
}

TEST(Verdict, AWinRanksAboveALossAndTheMarginBreaksTies) {
  auto result = [](bool victory, float allies, float enemies) {
    TrialResult r;
    r.victory = victory;
    r.ended = true;
    r.allyHealth = allies;
    r.enemyHealth = enemies;
    r.seconds = 10.0f;
    return r;
  };
  // Cost and duration are the same throughout, so only the outcome and the health left can order
  // the scores. The loss with allies still standing is ranked by the enemy's 0.2 alone: behind the
  // loss at 0.1 and ahead of the one at 0.9.
  const Verdict wide = Verdict::Of(result(true, 0.8f, 0), 300);
  const Verdict narrow = Verdict::Of(result(true, 0.1f, 0), 300);
  const Verdict close = Verdict::Of(result(false, 0, 0.1f), 300);
  const Verdict rout = Verdict::Of(result(false, 0, 0.9f), 300);
  const Verdict timeUp = Verdict::Of(result(false, 0.7f, 0.2f), 300);
  EXPECT_TRUE(wide.Won());
  EXPECT_FALSE(close.Won());
  EXPECT_FLOAT_EQ(timeUp.allyHealth, 0.0f) << "what a battle given up left counts for nothing";
  EXPECT_GT(wide.Score(), narrow.Score());
  EXPECT_GT(narrow.Score(), close.Score());
  EXPECT_GT(close.Score(), timeUp.Score());
  EXPECT_GT(timeUp.Score(), rout.Score());
}

TEST(UpgradePath, SpendsTheBlueGoldOfTheLevelsBeforeInTurnOnHealthAndDamage) {
  std::vector<std::shared_ptr<TableData>> levels;
  // Only the levels before the given index count, so indexes 0 to 3 have 0, 100, 195 and 1195 to
  // spend, and the last level's 7 is never used here. The one-tile boards merely carry the gold.
  for (const int blueGold : {100, 95, 1000, 7}) {
    levels.push_back(BoardText({"."}, 0));
    levels.back()->blueGold = blueGold;
  }
  const auto first = UpgradePath::Before(levels, 0);
  EXPECT_EQ(first->infantryUpgrades->healthLevel + first->cavalryUpgrades->attackDamageLevel, 0);
  // 100 buys the health level of infantry, pikemen, archers and cavalry (20 each) and one damage level.
  const auto second = UpgradePath::Before(levels, 1);
  EXPECT_EQ(second->archerUpgrades->healthLevel, 1);
  EXPECT_EQ(second->cavalryUpgrades->healthLevel, 1);
  EXPECT_EQ(second->infantryUpgrades->attackDamageLevel, 1);
  // Damage follows the same order of kinds as health, and the fifth purchase, infantry's damage,
  // uses up the 100.
  EXPECT_EQ(second->pikemanUpgrades->attackDamageLevel, 0);
  // 195: the eight first levels (160), then 25 for infantry's second health level; 10 is left.
  const auto third = UpgradePath::Before(levels, 2);
  EXPECT_EQ(third->infantryUpgrades->healthLevel, 2);
  EXPECT_EQ(third->pikemanUpgrades->healthLevel, 1);
  EXPECT_EQ(third->cavalryUpgrades->attackDamageLevel, 1);
  // Movement speed is not among the eight properties that the path buys.
  EXPECT_EQ(third->infantryUpgrades->movementSpeedLevel, 0);
  // 1195 goes round the eight properties in turn: none is more than a level ahead of another.
  const auto fourth = UpgradePath::Before(levels, 3);
  const int levelsBought[] = {fourth->infantryUpgrades->healthLevel,       fourth->pikemanUpgrades->healthLevel,
                              fourth->archerUpgrades->healthLevel,         fourth->cavalryUpgrades->healthLevel,
                              fourth->infantryUpgrades->attackDamageLevel, fourth->pikemanUpgrades->attackDamageLevel,
                              fourth->archerUpgrades->attackDamageLevel,   fourth->cavalryUpgrades->attackDamageLevel};
  const auto [fewest, most] = std::minmax_element(std::begin(levelsBought), std::end(levelsBought));
  EXPECT_GE(*fewest, 3);
  EXPECT_LE(*most - *fewest, 1);
}

TEST(Proof, ReadsWhatItWritesAndNamesTheFileOfAFault) {
  Proof proof;
  proof.army = {{UnitTypes::PIKEMAN, 3, 2}, {UnitTypes::ARCHER, 0, 4}};
  proof.best = {{UnitTypes::CAVALRY, 2, 6}};
  const std::string text = proof.ToText();
  // The pikeman's 125 and the archer's 150; the 175 for the cavalry of the other army is not
  // included.
  EXPECT_THAT(text, HasSubstr("\"cost\": 275"));
  const Proof read = Proof::Parse(text, "07.json");
  ASSERT_EQ(read.army.size(), 2u);
  EXPECT_EQ(read.army[1].unitType, UnitTypes::ARCHER);
  EXPECT_EQ(read.army[1].row, 4);
  ASSERT_EQ(read.best.size(), 1u);
  EXPECT_EQ(read.best[0].column, 2);

  struct Case {
    const char* text;
    const char* expected;
  };
  // An absent key is a fault but an empty list is not: the third text gets past its empty army and
  // fails only on the missing best.
  const Case cases[] = {
      {"[]", "07.json: top value: expected an object"},
      {"{\"best\": []}", "07.json: army: missing"},
      {"{\"army\": []}", "07.json: best: missing"},
      {"{\"army\": [], \"best\": [{\"unitType\": 9, \"column\": 0, \"row\": 0}]}",
       "07.json: best[0].unitType: must be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Proof::Parse(c.text, "07.json");
      ADD_FAILURE() << "accepted";
    } catch (const app::InputError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.expected));
    }
  }
}

TEST(ArmyDraft, DraftsFitTheGoldAndTheFreeTilesWithArchersBehindTheMelee) {
  const auto level = BoardText(kFenced, 700);
  const LevelBoard board(*level);
  const ArmyDraft draft(board);
  Dice dice(3);
  const auto compositions = draft.Compositions(dice, 6);
  EXPECT_GE(compositions.size(), 6u);
  for (const auto& kinds : compositions) {
    int cost = 0;
    for (const UnitTypes kind : kinds) cost += LevelBoard::Price(kind);
    EXPECT_LE(cost, 700);
    EXPECT_LE(kinds.size(), board.freeTiles.size());
  }
  const Army army = draft.Place({UnitTypes::ARCHER, UnitTypes::PIKEMAN, UnitTypes::INFANTRY}, dice, 0.0f);
  ASSERT_EQ(army.size(), 3u);
  for (const ArmyEntry& entry : army)
    EXPECT_EQ(std::count(board.freeTiles.begin(), board.freeTiles.end(), Tile{entry.column, entry.row}), 1);
  const auto archer =
      std::find_if(army.begin(), army.end(), [](const ArmyEntry& e) { return e.unitType == UnitTypes::ARCHER; });
  const auto pikeman =
      std::find_if(army.begin(), army.end(), [](const ArmyEntry& e) { return e.unitType == UnitTypes::PIKEMAN; });
  // Column numbers grow towards the enemy, so the smaller one stands further back.
  EXPECT_LT(archer->column, pikeman->column);
  // The cavalry it counters stands in row 2, where the front column has an obstacle: a row beside it.
  EXPECT_EQ(pikeman->column, 3);
  // Rows 1 and 3 are equally near to row 2 and both are free in the front column, so either will
  // do.
  EXPECT_EQ(std::abs(pikeman->row - 2), 1);
  for (int i = 0; i < 20; ++i) {
    const Army player = draft.NewPlayerArmy(dice);
    EXPECT_LE(LevelBoard::Cost(player), 700);
    // Infantry at 100 is the cheapest kind. 700 buys at most seven units and there are 14 free
    // tiles, so gold runs out before room does.
    EXPECT_LT(700 - LevelBoard::Cost(player), 100) << "a new player spends until nothing more is affordable";
    EXPECT_EQ(board.OpenTiles(player).size(), board.freeTiles.size() - player.size()) << "one unit a tile";
  }
}

TEST(LevelReport, TheReportReplacesOnlyWhatStandsBetweenItsMarkers) {
  const std::string document = "# Levels\nnotes\n<!-- report -->\nold table\n<!-- /report -->\nmore notes\n";
  // Both marker lines survive, so the result can be spliced again with a later report.
  EXPECT_EQ(LevelReport::Splice(document, "new table\n"),
            "# Levels\nnotes\n<!-- report -->\nnew table\n<!-- /report -->\nmore notes\n");
  // Without markers nothing of the old document is kept and the report becomes the whole text.
  EXPECT_EQ(LevelReport::Splice("no markers", "new table\n"), "new table\n");
}

}  // namespace
