// The help a stuck player gets: when the start asks about red gold left, and what the defeat panel names as the
// enemy kind that beat the army.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "battle/DamageTally.h"
#include "platform/Scene.h"
#include "screens/DefeatCause.h"
#include "screens/UnspentGoldQuestion.h"

namespace {

TEST(PlanningHelpTest, TheStartAsksOnlyWhenMoreThanAQuarterIsLeft) {
  const struct {
    int left;
    int budget;
    bool asks;
  } cases[] = {
      {76, 300, true}, {75, 300, false}, {0, 300, false},          {300, 300, true},
      {0, 0, false},   {1, 0, true},     {INT_MAX, INT_MAX, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + " of " + std::to_string(c.budget));
    EXPECT_EQ(UnspentGoldQuestion::LeavesTooMuch(c.left, c.budget), c.asks);
  }
}

TEST(PlanningHelpTest, TheDefeatLineNamesTheKindThatTookMostAndItsCounter) {
  using Blows = std::vector<std::pair<UnitTypes, long long>>;
  const struct {
    Blows blows;
    const char* line;
  } cases[] = {
      {{}, ""},
      {{{UnitTypes::ARCHER, 0}, {UnitTypes::PIKEMAN, -5}}, ""},
      {{{UnitTypes::INFANTRY, 30}}, "Enemy Infantry hit hardest: Archers beat them."},
      {{{UnitTypes::ARCHER, 10}, {UnitTypes::CAVALRY, 25}, {UnitTypes::PIKEMAN, 39}, {UnitTypes::CAVALRY, 15}},
       "Enemy Cavalry hit hardest: Pikemen beat them."},
      // A tie goes to the first kind of the table.
      {{{UnitTypes::PIKEMAN, 20}, {UnitTypes::ARCHER, 20}}, "Enemy Archers hit hardest: Cavalry beat them."},
  };
  platform::Scene scene;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    DamageTally& tally = DamageTally::Of(scene);
    tally.Clear();
    for (const auto& [kind, health] : c.blows) tally.Count(kind, health);
    EXPECT_EQ(DefeatCause::Line(tally.Strongest()), c.line);
  }
}

}  // namespace
