/*
 * Tests the gates a set of level findings must pass, the rank correlation of a curve with its
 * level order, and the chart of the curves. Gate cases share one passing set: each changes a fresh
 * copy, runs the gates and compares the complaints, in order, with expected fragments. The
 * correlation and the chart are checked directly on short curves worked out by hand.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/solver/CurveChart.h"
#include "app/solver/LevelGates.h"
#include "app/solver/RankCorrelation.h"

using namespace app::solver;
using testing::HasSubstr;

namespace {

constexpr std::size_t kLevels = 25;

// Findings that clear every gate: recipe A wins levels 1-6, B levels 8 and 9, C none; both curves fall steadily.
LevelFindings Passing() {
  LevelFindings findings;
  for (std::size_t i = 0; i < kLevels; ++i) {
    LevelRow row;
    char file[16];
    std::snprintf(file, sizeof file, "%02zu.json", i + 1);
    row.file = file;
    findings.rows.push_back(row);
  }
  findings.recipes = {{"A", std::vector<bool>(kLevels, false)},
                      {"B", std::vector<bool>(kLevels, false)},
                      {"C", std::vector<bool>(kLevels, false)}};
  // Six wins is exactly the most the gate allows, so a single extra win breaks it.
  for (std::size_t i = 0; i < 6; ++i) findings.recipes[0].levels[i] = true;
  findings.recipes[1].levels[7] = findings.recipes[1].levels[8] = true;
  findings.curves.newPlayer = {0.8f, 0.6f, 0.55f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f};
  // Keeps the twelve values above and appends thirteen of 0.05. That is under the 15% bar, but the
  // bar covers levels 2-7 only and the fall is measured over levels 1-12.
  findings.curves.newPlayer.resize(kLevels, 0.05f);
  // Drops 3.5 points a level, from 95% on level 1 to 0.95 - 0.035 * 24 = 11% on level 25, which
  // makes the last level the hardest.
  for (std::size_t i = 0; i < kLevels; ++i)
    findings.curves.steadyPlayer.push_back(0.95f - 0.035f * static_cast<float>(i));
  return findings;
}

TEST(LevelGates, EachBrokenGateGetsOneLineAndTheEdgesHold) {
  struct Case {
    const char* what;
    std::function<void(LevelFindings&)> change;
    std::vector<std::string> expected;  // one line for each, in order
  };
  // Some changes trip two gates: the reversed steady curve both rises and ends at 95%, its easiest
  // value. A share equal to its limit passes, and 0.75 is exact in binary, so level 1 can sit
  // right on its bar. In the flat case level 1 keeps 0.8 and eleven levels share 0.5, which gives
  // -sqrt(33 / 143) = -0.48, short of the -0.60 needed.
  const Case cases[] = {
      {"nothing changed", [](LevelFindings&) {}, {}},
      {"a recipe wins seven levels",
       [](LevelFindings& f) { f.recipes[0].levels[6] = true; },
       {"the enemy-blind recipe \"A\" wins 7 of 25 levels (at most 6): 1, 2, 3, 4, 5, 6, 7"}},
      {"two recipes win level 7", [](LevelFindings& f) { f.recipes[2].levels[5] = true; }, {}},
      {"two recipes win level 8",
       [](LevelFindings& f) { f.recipes[2].levels[7] = true; },
       {"level 8 (08.json) is won by 2 enemy-blind recipes (at most one from level 8 on): \"B\", \"C\""}},
      {"a recipe wins the last level",
       [](LevelFindings& f) { f.recipes[2].levels[24] = true; },
       {"level 25 (25.json), the last, is won by an enemy-blind recipe (none may win it): \"C\""}},
      {"two recipes win the last level",
       [](LevelFindings& f) { f.recipes[1].levels[24] = f.recipes[2].levels[24] = true; },
       {"level 25 (25.json), the last, is won by an enemy-blind recipe", "level 25 (25.json) is won by 2"}},
      {"level 1 just short",
       [](LevelFindings& f) { f.curves.newPlayer[0] = 0.74f; },
       {"the new player wins 74% of level 1 (01.json) (at least 75%)"}},
      {"level 1 just enough", [](LevelFindings& f) { f.curves.newPlayer[0] = 0.75f; }, {}},
      {"level 7 short",
       [](LevelFindings& f) { f.curves.newPlayer[6] = 0.14f; },
       {"the new player wins 14% of level 7 (07.json) (at least 15% on levels 2-7)"}},
      {"level 8 below the early bar", [](LevelFindings& f) { f.curves.newPlayer[7] = 0.1f; }, {}},
      {"a flat curve for the new player",
       [](LevelFindings& f) { std::fill(f.curves.newPlayer.begin() + 1, f.curves.newPlayer.begin() + 12, 0.5f); },
       {"the new player's win share does not fall with the level over levels 1-12: rank correlation -0.48 (at "
        "most -0.60)"}},
      {"the new player's later levels do not count",
       [](LevelFindings& f) { std::fill(f.curves.newPlayer.begin() + 12, f.curves.newPlayer.end(), 0.9f); },
       {}},
      {"a rising curve for the steady player",
       [](LevelFindings& f) { std::reverse(f.curves.steadyPlayer.begin(), f.curves.steadyPlayer.end()); },
       {"the steady player's win share does not fall with the level over levels 1-25: rank correlation +1.00",
        "level 25 (25.json), the last, is not among the steady player's 3 hardest"}},
      {"the last level halfway",
       [](LevelFindings& f) { f.curves.steadyPlayer[24] = 0.5f; },
       {"level 25 (25.json), the last, is not among the steady player's 3 hardest: 50% win it, fewer win 11 "
        "levels, the hardest 24 ("}},
      {"three levels harder than the last",
       [](LevelFindings& f) {
         // Levels 22-24 fall below the last level's 11%, which leaves it only fourth hardest.
         f.curves.steadyPlayer[21] = f.curves.steadyPlayer[22] = f.curves.steadyPlayer[23] = 0.05f;
       },
       {"is not among the steady player's 3 hardest: 11% win it, fewer win 3 levels, the hardest 22 (5%), 23 (5%), "
        "24 (5%)"}},
      {"two levels harder than the last",
       [](LevelFindings& f) { f.curves.steadyPlayer[22] = f.curves.steadyPlayer[23] = 0.05f; },
       {}},
      {"three levels as hard as the last",
       [](LevelFindings& f) {
         // Only a strictly smaller share counts as harder, so levels tied with the last one do not
         // push it down.
         f.curves.steadyPlayer[21] = f.curves.steadyPlayer[22] = f.curves.steadyPlayer[23] = f.curves.steadyPlayer[24];
       },
       {}},
      {"a proof that loses",
       [](LevelFindings& f) { f.rows[4].problem = "the proof no longer wins"; },
       {"05.json: the proof no longer wins"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelFindings findings = Passing();
    c.change(findings);
    const std::vector<std::string> broken = LevelGates::Broken(findings);
    // An exact count also catches an unexpected complaint, and stopping here keeps the loop below
    // from indexing past the expected lines.
    ASSERT_EQ(broken.size(), c.expected.size()) << (broken.empty() ? "" : broken.front());
    for (std::size_t i = 0; i < broken.size(); ++i) EXPECT_THAT(broken[i], HasSubstr(c.expected[i]));
  }
}

TEST(RankCorrelation, FallingRisingFlatAndTiedCurves) {
  struct Case {
    std::vector<float> values;
    double expected;
  };
  // Tied values share their average rank. In the long case 0.8 takes rank 12 and the eleven equal
  // values rank 6, so the deviations from 6.5 are 5.5 and eleven times -0.5; their squares sum to
  // 33, against 143 for the positions. A curve without spread, or with a single value, must give
  // 0.
  const Case cases[] = {
      {{0.9f, 0.5f, 0.2f, 0.0f}, -1.0},
      {{0.1f, 0.2f, 0.3f}, 1.0},
      {{0.1f, 0.3f, 0.2f, 0.4f}, 0.8},  // 1 - 6 * 2 / (4 * 15)
      {{0.8f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, -33.0 / std::sqrt(33.0 * 143.0)},
      {{0.3f, 0.3f, 0.3f}, 0.0},
      {{0.3f}, 0.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(RankCorrelation::WithOrder(c.values), c.expected, 1e-9);
}

// Share 0 lies at y = 316 and share 1 at y = 40, so 0.25 lands on 316 - 0.25 * 276 = 247. The
// levels spread evenly over x from 56 to 704.
TEST(CurveChart, EachCurveRunsAcrossTheLevelsFromNoneToAll) {
  const std::string svg = CurveChart::Svg({1.0f, 0.5f, 0.0f}, {0.0f, 0.25f, 2.0f});
  EXPECT_THAT(svg, HasSubstr("points=\"56.0,40.0 380.0,178.0 704.0,316.0\""));
  EXPECT_THAT(svg, HasSubstr("points=\"56.0,316.0 380.0,247.0 704.0,40.0\"")) << "a share above 1 stays on the chart";
  EXPECT_EQ(CurveChart::PathBeside("docs/levels.md"), "docs/images/level-curves.svg");
  EXPECT_EQ(CurveChart::PathBeside("levels.md"), "images/level-curves.svg");
}

}  // namespace
