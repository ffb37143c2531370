/*
 * Checks how LevelManager turns a player's progress into what the map shows: the signs on the
 * markers, the place of the selection marker, the visible page and the current index. Most tests
 * build a ScreenGround from a progress with a given number of levels won, then either look at the
 * result or report a win through SetLevelCompleteState. Signs and Pages gather the visible state
 * into one comparable value, so a single check covers what must be hidden as well as what must
 * show. The log tells which steps ran, and in what order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenGround.h"
#include "progression/LevelObject.h"

using testing::ElementsAre;
using testing_support::ScreenGround;
using VoGameData::GameData;

namespace {

struct Signs {
  bool x, level;
  friend bool operator==(const Signs& a, const Signs& b) { return a.x == b.x && a.level == b.level; }
  friend std::ostream& operator<<(std::ostream& out, const Signs& s) {
    return out << "{x " << s.x << ", level " << s.level << "}";
  }
};

Signs SignsOf(const ScreenGround& ground, int marker) {
  const LevelObject* object = ground.MarkerObject(marker);
  if (!object) {
    // The failure has to be recorded here, because the signs returned are the same as those of a
    // current level and could pass the caller's comparison.
    ADD_FAILURE() << "marker " << marker << " was not set up";
    return {false, false};
  }
  return {object->xSign->ActiveSelf(), object->levelSign->ActiveSelf()};
}

// Completed levels show the x sign, the current one nothing, the levels not reached their level sign.
Signs Expected(int marker, int current) {
  if (marker < current) return {true, false};
  if (marker == current) return {false, false};
  return {false, true};
}

bool SelectionOn(const ScreenGround& ground, const platform::GameObject& place) {
  // Positions are floats, so being very near counts as being at the place.
  return glm::distance(ground.levelSelection->Position(), place.Position()) < 1e-5f;
}

struct Pages {
  bool page0, group0, page1, group1, randomMap;
  friend bool operator==(const Pages& a, const Pages& b) {
    return a.page0 == b.page0 && a.group0 == b.group0 && a.page1 == b.page1 && a.group1 == b.group1 &&
           a.randomMap == b.randomMap;
  }
  friend std::ostream& operator<<(std::ostream& out, const Pages& p) {
    return out << "{page0 " << p.page0 << ", group0 " << p.group0 << ", page1 " << p.page1 << ", group1 " << p.group1
               << ", random " << p.randomMap << "}";
  }
};
// In each of these states a page's map and its group go together, and nothing of another page
// stays on.
constexpr Pages kFirstPage{true, true, false, false, false};
constexpr Pages kSecondPage{false, false, true, true, false};
constexpr Pages kRandomMap{false, false, false, false, true};

Pages PagesOf(const ScreenGround& ground) {
  // Reads the first two entries of both lists, so the ground must have two pages.
  return {ground.levelMaps[0]->ActiveSelf(), ground.levelGroups[0]->ActiveSelf(), ground.levelMaps[1]->ActiveSelf(),
          ground.levelGroups[1]->ActiveSelf(), ground.randoMap->ActiveSelf()};
}

std::vector<std::string> MapLines(const ScreenGround& ground) {
  std::vector<std::string> lines;
  // Keeps only the map's own lines, in their order. Searching backwards from position 0 can match
  // only at the start of a line.
  for (const std::string& line : ground.log.Texts())
    if (line.rfind("CL", 0) == 0 || line == "Levels loaded") lines.push_back(line);
  return lines;
}

TEST(LevelManager, LoadingTheProgressSetsUpEveryMarkerAndShowsThePageOfTheCurrentLevel) {
  struct Case {
    int completed;
    Pages pages;
  };
  // The page follows the index of the current level, counted from 0: index 10 is the last on the
  // first page and 11 the first on the second.
  const Case cases[] = {{0, kFirstPage}, {5, kFirstPage}, {10, kFirstPage}, {11, kSecondPage}, {24, kSecondPage}};
  for (const Case& c : cases) {
    SCOPED_TRACE("levels won: " + std::to_string(c.completed));
    // Zero wins is tried with no progress passed in, which must come out as the first level being
    // current.
    ScreenGround ground(c.completed == 0 ? nullptr : ScreenGround::Progress(c.completed));
    const auto progress = ground.Progress();
    for (int i = 0; i < ScreenGround::LEVELS; ++i) {
      SCOPED_TRACE("marker " + std::to_string(i));
      EXPECT_EQ(SignsOf(ground, i), Expected(i, c.completed));
      // The marker, the level list and the progress share one state.
      EXPECT_EQ(ground.Table(i)->levelState, progress->levelStates[static_cast<std::size_t>(i)]);
      EXPECT_EQ(ground.MarkerObject(i)->leveldata, ground.Table(i));
    }
    EXPECT_EQ(ground.levelManager->currentLevelIndex, c.completed);
    EXPECT_TRUE(SelectionOn(ground, *ground.markers[static_cast<std::size_t>(c.completed)]));
    EXPECT_EQ(PagesOf(ground), c.pages);
    // The line for the current level comes before the one that ends the loading.
    EXPECT_THAT(MapLines(ground), ElementsAre("CL" + std::to_string(c.completed), "Levels loaded"));
  }
}

TEST(LevelManager, AProgressWithEveryLevelWonShowsOnlyTheRandomMapAndSetsUpNoMarker) {
  ScreenGround ground(ScreenGround::Progress(ScreenGround::LEVELS));
  EXPECT_EQ(PagesOf(ground), kRandomMap);
  EXPECT_TRUE(SelectionOn(ground, *ground.randomMapLSP));
  for (const platform::GameObject* marker : ground.markers) EXPECT_EQ(LevelManager::LevelObjectOf(*marker), nullptr);
  // With every level won there is no current level, so no CL line is written.
  EXPECT_THAT(MapLines(ground), ElementsAre("Levels loaded"));
}

TEST(LevelManager, ACurrentLevelThatIsNoStoryLevelLeavesTheIndexAndTheSelectionMarker) {
  auto progress = ScreenGround::Progress(3);
  // An id that matches none of the story levels, although three of them are won.
  progress->currentLevel->levelId = "00000000-0000-4000-8000-000000000000";
  ScreenGround ground(progress);
  // The index stays 0 rather than becoming 3, and the selection marker stays where it started.
  EXPECT_EQ(ground.levelManager->currentLevelIndex, 0);
  EXPECT_EQ(ground.levelSelection->Position(), ScreenGround::SelectionStart());
  EXPECT_EQ(PagesOf(ground), kFirstPage);
}

TEST(LevelManager, MarkersLevelTextsAndSavedStatesArePairedOnlyAsFarAsAllThreeReach) {
  struct Case {
    const char* what;
    std::size_t tables, states;
  };
  const Case cases[] = {
      {"fewer level texts than markers", 5, 25},
      {"fewer saved states than markers", 25, 3},
      {"both short", 7, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenGround ground(nullptr, false);
    // The lists are cut before OnLoadData runs, since that call does the pairing.
    ground.levelManager->tables.resize(c.tables);
    auto progress = GameData::CreateDefault();
    progress->levelStates.resize(c.states);
    ground.levelManager->OnLoadData(progress);
    // With 7 level texts and 4 saved states, markers 0 to 3 are set up and those from 4 on stay
    // without a level object.
    const std::size_t paired = std::min(c.tables, c.states);
    for (std::size_t i = 0; i < ground.markers.size(); ++i) {
      SCOPED_TRACE("marker " + std::to_string(i));
      const LevelObject* object = LevelManager::LevelObjectOf(*ground.markers[i]);
      if (i < paired) {
        // Must end the test on failure, because the next line reads through the pointer.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetLevelState(), progress->levelStates[i]);
      } else {
        EXPECT_EQ(object, nullptr);
      }
    }
    EXPECT_EQ(ground.levelManager->currentLevelIndex, 0);
    EXPECT_TRUE(SelectionOn(ground, *ground.markers[0]));
  }
}

TEST(LevelManager, WinningALevelMarksItAndMovesTheMapOnToTheNextOne) {
  struct Case {
    int won;
    Pages pages;
  };
  // Winning level 9 makes 10 current, still on the first page; winning 10 makes 11 current and
  // turns the page.
  const Case cases[] = {{0, kFirstPage}, {9, kFirstPage}, {10, kSecondPage}, {15, kSecondPage}};
  for (const Case& c : cases) {
    SCOPED_TRACE("won level " + std::to_string(c.won));
    ScreenGround ground(ScreenGround::Progress(c.won));
    const auto& state = ground.Progress()->levelStates[static_cast<std::size_t>(c.won)];
    // The marker and the level list share this state object, so they see the change too.
    state->isCompleted = true;
    // Drops the lines written while loading, so that only those of the win are compared.
    ground.log.Clear();
    ground.levelManager->SetLevelCompleteState(state);
    EXPECT_EQ(ground.levelManager->currentLevelIndex, c.won + 1);
    EXPECT_EQ(SignsOf(ground, c.won), (Signs{true, false}));
    EXPECT_EQ(SignsOf(ground, c.won + 1), (Signs{false, false})) << "the next level becomes current";
    // The level after the next must stay locked. The highest case reads marker 17, well within the
    // list.
    EXPECT_EQ(SignsOf(ground, c.won + 2), (Signs{false, true}));
    EXPECT_EQ(PagesOf(ground), c.pages);
    EXPECT_THAT(ground.log.Texts(), ElementsAre("CL" + std::to_string(c.won + 1)));
  }
}

TEST(LevelManager, WinningTheLastLevelWaitsWithTheRandomMapAndStaysInTheGameZone) {
  // Every level but the last is won, which makes the last one current.
  ScreenGround ground(ScreenGround::Progress(ScreenGround::LEVELS - 1));
  ground.EnterGame(ScreenGround::LEVELS - 1);
  ASSERT_EQ(ground.cameraAnimation->state, CameraAnimationStates::GAME);
  const std::size_t tiles = ground.tiles->ChildCount();
  // Without tiles on the board, the comparison of counts at the end would prove nothing.
  ASSERT_GT(tiles, 0u);

  const auto& state = ground.Progress()->levelStates.back();
  state->isCompleted = true;
  ground.log.Clear();
  ground.levelManager->SetLevelCompleteState(state);
  ground.Land();
  // The only line: no CL line follows, as there is no next level to make current.
  EXPECT_THAT(ground.log.Texts(), ElementsAre("Oyun bitti"));
  EXPECT_EQ(SignsOf(ground, ScreenGround::LEVELS - 1), (Signs{true, false}));
  // The page of the last level stays until ShowRandomMap is called.
  EXPECT_EQ(PagesOf(ground), kSecondPage);
  EXPECT_EQ(ground.cameraAnimation->state, CameraAnimationStates::GAME) << "nothing leaves the game zone";
  EXPECT_TRUE(ground.onGame->ActiveSelf());
  EXPECT_EQ(ground.tiles->ChildCount(), tiles);

  // Only this call swaps the page for the random map and moves the selection marker there.
  ground.levelManager->ShowRandomMap();
  EXPECT_EQ(PagesOf(ground), kRandomMap);
  EXPECT_TRUE(SelectionOn(ground, *ground.randomMapLSP));
}

}  // namespace
