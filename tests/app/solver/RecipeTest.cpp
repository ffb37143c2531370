/*
 * Tests how a recipe turns a level's red gold into a placed army, and how the book of recipes is
 * loaded and checked. A recipe first buys counts of each kind from the shares, then fills columns
 * in a given row order, so the row orders are tested on their own first. The book multiplies its
 * recipes into plans with fixed or shuffled rows, and each faulty text must raise an input error
 * that says where the fault is.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardText.h"
#include "app/InputError.h"
#include "app/solver/RecipeBook.h"
#include "app/solver/RowOrder.h"

using namespace app::solver;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The shares are parts of the red gold, and the last number counts columns back from the front: on
// the fenced board the infantry starts in column 3 and the archers in column 1.
Recipe WallAndArchers() { return {"wall", {{UnitTypes::INFANTRY, 0.5f, 0}, {UnitTypes::ARCHER, 0.5f, 2}}}; }

TEST(RowOrder, MiddleOutAndShuffledOrdersTakeEveryRowOnce) {
  // Rows alternate outward from the middle, the lower index first. With four rows the middle is
  // row 1, and after row 0 only the upper side is left, hence 2 and then 3.
  EXPECT_THAT(RowOrder::MiddleOut(7), ElementsAre(3, 2, 4, 1, 5, 0, 6));
  EXPECT_THAT(RowOrder::MiddleOut(4), ElementsAre(1, 0, 2, 3));
  std::vector<std::vector<int>> orders;
  for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
    std::vector<int> order = RowOrder::Shuffled(7, seed);
    EXPECT_EQ(order, RowOrder::Shuffled(7, seed)) << "the seed alone decides";
    // Stored before the sort below; once sorted, all five lists would be equal and the count of
    // different orders would mean nothing.
    orders.push_back(order);
    std::sort(order.begin(), order.end());
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3, 4, 5, 6));
  }
  std::sort(orders.begin(), orders.end());
  // Sorting has put equal orders side by side, so this counts the different ones and tolerates one
  // coincidence among the five.
  EXPECT_GE(std::unique(orders.begin(), orders.end()) - orders.begin(), 4) << "five seeds, five shuffles";
}

TEST(Recipe, SharesBuyTheirKindsAndTheRestIsSpentInTurn) {
  struct Case {
    int gold;
    Recipe recipe;
    std::vector<int> counts;
  };
  // Infantry costs 100, an archer 150 and cavalry 175. In the riders case each share is 200 and
  // buys one unit, 325 together; of the 475 left, 175 and 150 are spent in turn, the last 150 is
  // too little for cavalry, and an archer takes it.
  const Case cases[] = {
      // 350 buys 3 infantry and 2 archers; the 100 left buys a fourth infantry.
      {700, WallAndArchers(), {4, 2}},
      // 60% of 1000 buys 4 archers (600); 400 buys 4 infantry.
      {1000, {"wall 60", {{UnitTypes::INFANTRY, 0.4f, 0}, {UnitTypes::ARCHER, 0.6f, 2}}}, {4, 4}},
      // The rest goes round the parts: the 475 left after one of each buys a cavalry and an archer, then an archer.
      {800, {"riders", {{UnitTypes::CAVALRY, 0.25f, 0}, {UnitTypes::ARCHER, 0.25f, 2}}}, {2, 3}},
      // Never more units than the 14 free tiles.
      {5000, {"horde", {{UnitTypes::INFANTRY, 1.0f, 0}}}, {14}},
      {90, {"poor", {{UnitTypes::INFANTRY, 1.0f, 0}}}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe.name);
    const LevelBoard board(*BoardText(kFencedBoard, c.gold));
    EXPECT_EQ(c.recipe.Purchase(board), c.counts);
    const Army army = c.recipe.Build(board, RowOrder::MiddleOut(board.rows));
    EXPECT_LE(LevelBoard::Cost(army), c.gold);
    // Two units on one tile, or a unit on an obstacle, would leave more open tiles than this
    // difference.
    EXPECT_EQ(board.OpenTiles(army).size(), board.freeTiles.size() - army.size()) << "one unit a free tile";
  }
}

TEST(Recipe, EachPartFillsItsColumnAndAFullColumnPassesUnitsBack) {
  const LevelBoard board(*BoardText(kFencedBoard, 700));
  const Army army = WallAndArchers().Build(board, RowOrder::MiddleOut(board.rows));
  std::vector<std::tuple<UnitTypes, int, int>> placed;
  for (const app::ArmyEntry& entry : army) placed.emplace_back(entry.unitType, entry.column, entry.row);
  // The front column has three free rows (1, 0, 3 in turn); the fourth infantry stands a column behind.
  // The archers, two columns back, pass the obstacle in row 0.
  EXPECT_THAT(placed,
              ElementsAre(std::make_tuple(UnitTypes::INFANTRY, 3, 1), std::make_tuple(UnitTypes::INFANTRY, 3, 0),
                          std::make_tuple(UnitTypes::INFANTRY, 3, 3), std::make_tuple(UnitTypes::INFANTRY, 2, 1),
                          std::make_tuple(UnitTypes::ARCHER, 1, 1), std::make_tuple(UnitTypes::ARCHER, 1, 2)));
  // Shuffled rows move the units within their columns, never across them.
  const Army shuffled = WallAndArchers().Build(board, RowOrder::Shuffled(board.rows, 3));
  ASSERT_EQ(shuffled.size(), army.size());
  for (std::size_t i = 0; i < army.size(); ++i) EXPECT_EQ(shuffled[i].unitType, army[i].unitType);
  // Column 3 has three free rows in whatever order they are taken, so it still fills up and the
  // fourth infantry still stands behind it.
  EXPECT_EQ(std::count_if(shuffled.begin(), shuffled.end(), [](const auto& e) { return e.column == 3; }), 3);
}

TEST(RecipeBook, TheShippedBookHoldsEveryPlanShuffledAndUnshuffled) {
  const RecipeBook book = RecipeBook::Load(RecipeBook::PathIn(std::string(ELVENGUARD_SOURCE_DIR) + "/assets"));
  const std::vector<RecipePlan> plans = book.Plans();
  ASSERT_EQ(plans.size(), 2 * book.recipes.size());
  // Gives the end iterator for an unknown name, so each lookup is asserted before anything is read
  // through it.
  const auto named = [&](const std::string& name) {
    return std::find_if(plans.begin(), plans.end(), [&](const RecipePlan& plan) { return plan.name == name; });
  };
  for (const char* kind : {"infantry", "pikemen", "cavalry"}) {
    for (const char* archers : {"50", "60"}) {
      const std::string name = std::string(kind) + " wall, " + archers + "% archers";
      ASSERT_NE(named(name), plans.end()) << name;
      const auto shuffled = named(name + ", rows shuffled");
      ASSERT_NE(shuffled, plans.end()) << name;
      EXPECT_THAT(shuffled->shuffleSeeds, ElementsAre(1, 2, 3, 4, 5));
      const LevelBoard board(*BoardText(kFencedBoard, 1000));
      // One army for each shuffle seed, against a single army when the rows keep their order.
      EXPECT_EQ(shuffled->Armies(board).size(), 5u);
      EXPECT_EQ(named(name)->Armies(board).size(), 1u);
    }
  }
}

TEST(RecipeBook, AFaultyBookNamesTheFileAndTheEntry) {
  // Valid on its own, so the seed cases hold just the one fault; given twice, it makes the
  // repeated name.
  const std::string good = R"({"name": "x", "parts": [{"kind": "ARCHER", "share": 0.5, "column": 2}]})";
  const auto book = [](const std::string& seeds, const std::string& recipes) {
    return "{\"shuffleSeeds\": " + seeds + ", \"recipes\": [" + recipes + "]}";
  };
  struct Case {
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"[]", "recipes.json: top value: expected an object"},
      {book("[]", good), "recipes.json: shuffleSeeds: must hold at least one seed"},
      {book("[1, -2]", good), "recipes.json: shuffleSeeds: seeds must be 0 or more"},
      {book("[1]", ""), "recipes.json: recipes: expected a list of at least one recipe"},
      {book("[1]", R"({"name": "x", "parts": [{"kind": "MAGE", "share": 1, "column": 0}]})"),
       "recipes.json: recipes[0].parts[0].kind: must be ARCHER, INFANTRY, PIKEMAN or CAVALRY, not \"MAGE\""},
      {book("[1]", R"({"name": "x", "parts": [{"kind": "ARCHER", "share": 0, "column": 0}]})"),
       "recipes[0].parts[0].share: must be above 0 and at most 1"},
      {book("[1]", R"({"name": "x", "parts": [{"kind": "ARCHER", "share": 1, "column": -1}]})"),
       "recipes[0].parts[0].column: must be 0 (the front column) or more"},
      {book("[1]", R"({"name": "x", "parts": [{"kind": "ARCHER", "share": 0.7, "column": 0},
                                             {"kind": "INFANTRY", "share": 0.4, "column": 0}]})"),
       "recipes[0].parts: the shares add up to more than all the red gold"},
      {book("[1]", R"({"name": "x", "parts": []})"), "recipes[0].parts: expected a list of at least one part"},
      {book("[1]", good + ", " + good), "recipes[1].name: \"x\" names an earlier recipe too"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      // A text that is accepted fails its own case but lets the remaining ones run; an exception
      // of another type is not caught here.
      RecipeBook::Parse(c.text, "recipes.json");
      ADD_FAILURE() << "accepted";
    } catch (const app::InputError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.expected));
    }
  }
}

}  // namespace
