/*
 * Plays battles to their end on a ScreenGround and checks what the end screen shows, pays and
 * saves. A ground starts from a number of completed story levels; a board is entered, allies are
 * placed, EndBattle gives the result, and clicks on the end panel's buttons follow. Two steps are
 * kept apart throughout: the victory itself completes a level, while the blue gold arrives with
 * the collect, each with a save of its own. Expectations compare the progress in memory with the
 * file parsed anew, and the level map with both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ScreenGround.h"
#include "core/Prices.h"
#include "progression/LevelObject.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::SaveCounter;
using testing_support::ScreenGround;
using VoGameData::GameDataStatics;
using Zone = CameraAnimationStates;

namespace {

// One past the index of the last story level: Progress(kStory) is a finished story, and
// Progress(kStory - 1) leaves the last level to win.
constexpr int kStory = ScreenGround::LEVELS;

// Gives indices and not a count, so that a win which marks the wrong level fails even when the
// number of completed levels is right.
std::vector<int> CompletedLevels(const ScreenGround& ground) {
  std::vector<int> completed;
  const auto& states = ground.Progress()->levelStates;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i]->isCompleted) completed.push_back(static_cast<int>(i));
  return completed;
}

std::vector<int> FirstLevels(int count) {
  std::vector<int> levels;
  for (int i = 0; i < count; ++i) levels.push_back(i);
  return levels;
}

// Parses the file anew on each call, so a change made in memory but not written does not pass for
// a saved one.
std::shared_ptr<VoGameData::GameData> Saved() {
  return VoGameData::SaveText::Parse(platform::Files::ReadAllText(GameDataStatics::PATH_NAME()));
}

bool Shown(const platform::Ref<platform::Button>& button) { return button->GetGameObject()->ActiveSelf(); }

// In the game zone with `board` built, as a battle leaves it: a story level by index, or a new random level (-1).
// A level that may not be played is put on the board after entering with the current one.
std::shared_ptr<TableData> Play(ScreenGround& ground, int completed, int board) {
  const auto table = board >= 0 ? ground.Table(board) : ground.levelManager->CreateRandomLevel();
  // MayPlay decides the way in. With three levels completed the current one is index 3, so a board
  // that is refused is reached by entering with Table(3) and then building the wanted table
  // straight on the desk.
  if (ground.level->MayPlay(*table)) {
    ground.EnterGame(table);
  } else {
    ground.EnterGame(completed < kStory ? ground.Table(completed) : ground.levelManager->CreateRandomLevel());
    ground.desk->CreateLevel(table);
  }
  EXPECT_EQ(ground.cameraAnimation->state, Zone::GAME);
  EXPECT_EQ(ground.desk->tableData, table);
  // This single infantry is the army in every test that uses Play without adding to it, so the
  // reward there is one infantry's blue gold plus the level's.
  ground.Ally(UnitTypes::INFANTRY);
  return table;
}

TEST(OnGameEnd, TheFirstWinOfTheCurrentLevelPaysItsSurvivorsCompletesItAndMovesOn) {
  ScreenGround ground(ScreenGround::Progress(3));
  ground.EnterGame(3);
  // Two archers show that the price is multiplied by the survivors, and the absent pikeman shows a
  // zero line. The mage and the hero are on the board as well, yet the expected reward below has
  // no share for them.
  for (UnitTypes type : {UnitTypes::ARCHER, UnitTypes::ARCHER, UnitTypes::INFANTRY, UnitTypes::CAVALRY, UnitTypes::MAGE,
                         UnitTypes::HERO})
    ground.Ally(type);
  // Counts from here, after the zone was entered, so that the number covers just the end of the
  // battle and the collect.
  SaveCounter counter(ground.scene);
  ground.EndBattle(true);

  const OnGameEnd& end = *ground.gameEnd;
  const int levelBlueGold = ground.Table(3)->blueGold;
  EXPECT_EQ(end.txtTitle->text, "Victory");
  EXPECT_EQ(end.txtLevelTitle->text, ground.Table(3)->title);
  EXPECT_EQ(end.txtAliveArcher->text, "2");
  EXPECT_EQ(end.txtAliveInfantry->text, "1");
  EXPECT_EQ(end.txtAlivePikeman->text, "0");
  EXPECT_EQ(end.txtAliveCavalry->text, "1");
  EXPECT_EQ(end.txtArcherBlueGold->text, std::to_string(2 * Prices::archerBlueGold));
  EXPECT_EQ(end.txtInfantryBlueGold->text, std::to_string(Prices::infantryBlueGold));
  EXPECT_EQ(end.txtPikemanBlueGold->text, "0");
  EXPECT_EQ(end.txtCavalryBlueGold->text, std::to_string(Prices::cavalryBlueGold));
  EXPECT_EQ(end.txtLevelBlueGold->text, std::to_string(levelBlueGold));
  const int reward = 2 * Prices::archerBlueGold + Prices::infantryBlueGold + Prices::cavalryBlueGold + levelBlueGold;
  EXPECT_EQ(end.totalBlueGold, reward);
  EXPECT_TRUE(end.pnlGameEnd->ActiveSelf());
  EXPECT_TRUE(end.pnlVictory->ActiveSelf());
  EXPECT_FALSE(end.pnlDefeat->ActiveSelf());
  EXPECT_TRUE(Shown(end.btCollect));
  EXPECT_TRUE(Shown(end.btNextLevel));
  EXPECT_FALSE(Shown(end.btNewRandomLevel));

  const auto progress = ground.Progress();
  // Progress(3) starts with levels 0, 1 and 2 completed; winning level 3 makes the list 0 to 3.
  EXPECT_THAT(CompletedLevels(ground), ElementsAreArray(FirstLevels(4))) << "exactly the won level is added";
  // Compares the pointers, not the ids: the current level has to be the very object in
  // levelStates, so that completing one completes the other.
  EXPECT_EQ(progress->currentLevel, progress->levelStates[4]) << "the next level's own state";
  EXPECT_EQ(ground.levelManager->currentLevelIndex, 4);
  EXPECT_TRUE(ground.MarkerObject(3)->xSign->ActiveSelf());
  EXPECT_EQ(ground.levelSelection->Position(), ground.markers[4]->Position());
  // The completed level is written before the reward is collected, so a player who leaves without
  // collecting keeps the level. The collect below makes the second save.
  EXPECT_EQ(counter.saves, 1);
  EXPECT_TRUE(Saved()->levelStates[3]->isCompleted);
  EXPECT_EQ(Saved()->currentLevel->levelId, GameDataStatics::LEVEL_IDS[4]);

  ground.Click(*end.btCollect);
  EXPECT_FALSE(Shown(end.btCollect));
  EXPECT_EQ(progress->blueGold, reward);
  EXPECT_EQ(ground.Coins(), static_cast<std::size_t>(reward));
  EXPECT_EQ(counter.saves, 2);
  EXPECT_EQ(Saved()->blueGold, reward);
}

TEST(OnGameEnd, ACollectNearTheLimitOfBlueGoldStopsThereInsteadOfTurningNegative) {
  // The sum of the gold held and the reward can exceed int32_t, and signed overflow is undefined
  // behaviour in C++, so the total has to stop at this value.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t before;
    bool reachesTheLimit;  // else the whole reward is added
  };
  // With a reward below 1000 the first case ends under the limit and gets the full sum. From kMax
  // - 1 there is room for 1 more, and from kMax for none, so both end at kMax.
  const Case cases[] = {{kMax - 1000, false}, {kMax - 1, true}, {kMax, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    ScreenGround ground(ScreenGround::Progress(3));
    ground.Progress()->blueGold = c.before;
    Play(ground, 3, 3);
    ground.EndBattle(true);
    const int reward = Prices::infantryBlueGold + ground.Table(3)->blueGold;
    // Keeps the first case valid: should prices rise to 1000 or more, kMax - 1000 plus the reward
    // could reach the limit and the table would no longer fit.
    ASSERT_LT(reward, 1000);
    ground.Click(*ground.gameEnd->btCollect);
    // The sum is evaluated just for the case that stays below the limit, so the test does not
    // overflow while working out its own expectation.
    const int32_t expected = c.reachesTheLimit ? kMax : c.before + reward;
    EXPECT_EQ(ground.Progress()->blueGold, expected);
    EXPECT_EQ(Saved()->blueGold, expected);
  }
}

TEST(OnGameEnd, AVictoryOnALevelOtherThanTheCurrentOneMarksAndSavesNothing) {
  struct Case {
    const char* what;
    int board;
  };
  // With three levels completed the current index is 3: board 7 lies ahead of it and board 1
  // behind it.
  const Case cases[] = {{"a later level", 7}, {"a completed level", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenGround ground(ScreenGround::Progress(3));
    Play(ground, 3, c.board);
    // Taken before the battle ends, so that the comparison after it shows the current level is
    // still the same object and the selection mark has not moved.
    const auto current = ground.Progress()->currentLevel;
    const glm::vec3 selection = ground.levelSelection->Position();
    SaveCounter counter(ground.scene);
    ground.EndBattle(true);
    EXPECT_TRUE(ground.gameEnd->pnlVictory->ActiveSelf());
    EXPECT_THAT(CompletedLevels(ground), ElementsAreArray(FirstLevels(3)));
    EXPECT_EQ(ground.Progress()->currentLevel, current);
    EXPECT_EQ(ground.levelManager->currentLevelIndex, 3);
    EXPECT_EQ(ground.levelSelection->Position(), selection);
    EXPECT_EQ(counter.saves, 0);
  }
}

TEST(OnGameEnd, AReplayOfACompletedLevelPaysNothing) {
  ScreenGround ground(ScreenGround::Progress(3));
  Play(ground, 3, 1);
  // Switched on beforehand, so that finding it hidden proves the end of the battle hid it and not
  // that it was off from the start.
  ground.gameEnd->btCollect->GetGameObject()->SetActive(true);
  ground.EndBattle(true);
  EXPECT_TRUE(ground.gameEnd->pnlVictory->ActiveSelf());
  EXPECT_FALSE(Shown(ground.gameEnd->btCollect));
  EXPECT_TRUE(Shown(ground.gameEnd->btNextLevel));
  // The rule lies in the reward, not in the hidden button: a collect reached another way pays nothing either.
  const int32_t before = ground.Progress()->blueGold;
  ground.gameEnd->OnClickCollect();
  EXPECT_EQ(ground.Progress()->blueGold, before);
  EXPECT_EQ(ground.Coins(), 0u);
}

TEST(OnGameEnd, ADefeatOffersNoRewardNoNextLevelAndSavesNothing) {
  ScreenGround ground(ScreenGround::Progress(3));
  Play(ground, 3, 3);
  const OnGameEnd& end = *ground.gameEnd;
  // All three start visible for the same reason: the defeat has to hide them itself. Retry is left
  // alone, as it is expected to be shown.
  for (const auto* button : {&end.btCollect, &end.btNextLevel, &end.btNewRandomLevel})
    (*button)->GetGameObject()->SetActive(true);
  SaveCounter counter(ground.scene);
  ground.EndBattle(false);
  EXPECT_EQ(end.txtTitle->text, "Defeat");
  EXPECT_EQ(end.txtLevelTitle->text, ground.Table(3)->title);
  EXPECT_TRUE(end.pnlGameEnd->ActiveSelf());
  EXPECT_TRUE(end.pnlDefeat->ActiveSelf());
  EXPECT_FALSE(end.pnlVictory->ActiveSelf());
  EXPECT_FALSE(Shown(end.btCollect));
  EXPECT_FALSE(Shown(end.btNextLevel));
  EXPECT_FALSE(Shown(end.btNewRandomLevel));
  EXPECT_TRUE(Shown(end.btRetry));
  EXPECT_THAT(CompletedLevels(ground), ElementsAreArray(FirstLevels(3)));
  EXPECT_EQ(ground.Progress()->currentLevel->levelId, GameDataStatics::LEVEL_IDS[3]);
  EXPECT_EQ(counter.saves, 0);
}

TEST(OnGameEnd, NextLevelIsOfferedForAStoryLevelWithASuccessorAndNewRandomLevelOnceTheStoryIsOver) {
  struct Case {
    const char* what;
    int completed;
    int board;  // -1: a random level
    bool nextLevel, newRandomLevel;
  };
  // In each row exactly one of the two buttons is offered. A story board with the story still
  // running after the win gives Next Level, even on a replay; a random board, or a finished story,
  // gives New Random Level. The third row finishes the story by this very win.
  const Case cases[] = {
      {"first win of the current level", 3, 3, true, false},
      {"replay of a completed level", 3, 1, true, false},
      {"first win of the last story level", kStory - 1, kStory - 1, false, true},
      {"random level once the story is over", kStory, -1, false, true},
      {"story level replayed once the story is over", kStory, 5, false, true},
      {"random level during the story", 3, -1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenGround ground(ScreenGround::Progress(c.completed));
    Play(ground, c.completed, c.board);
    // Both buttons start in the opposite of the expected state, so a victory that leaves either
    // untouched fails.
    ground.gameEnd->btNextLevel->GetGameObject()->SetActive(!c.nextLevel);
    ground.gameEnd->btNewRandomLevel->GetGameObject()->SetActive(!c.newRandomLevel);
    ground.EndBattle(true);
    EXPECT_EQ(Shown(ground.gameEnd->btNextLevel), c.nextLevel);
    EXPECT_EQ(Shown(ground.gameEnd->btNewRandomLevel), c.newRandomLevel);
  }
}

TEST(OnGameEnd, WinningTheLastStoryLevelEndsTheStoryAndLeavesTheVictoryOnScreen) {
  // The last level made current by the win before it, so that the current level is its saved state itself.
  ScreenGround ground(ScreenGround::Progress(kStory - 2));
  Play(ground, kStory - 2, kStory - 2);
  ground.EndBattle(true);
  ground.Click(*ground.gameEnd->btNextLevel);
  // A check of the setup, by pointer: after the win of level kStory - 2 and the click, the current
  // level is the last entry of levelStates and not a copy of it.
  ASSERT_EQ(ground.Progress()->currentLevel, ground.Progress()->levelStates.back());
  // Next Level built a board without allies, so the army is placed again.
  ground.Ally(UnitTypes::ARCHER);
  SaveCounter counter(ground.scene);
  // Drops the messages of the first battle, as ElementsAre below accepts exactly the two of the
  // last one.
  ground.log.Clear();
  ground.EndBattle(true);
  EXPECT_THAT(ground.log.Texts(), ElementsAre("Oyun bitti", "last level end"));

  const auto progress = ground.Progress();
  EXPECT_EQ(progress->currentLevel->levelId, GameDataStatics::LAST_LEVEL_ID);
  // The end of the story is marked by LAST_LEVEL_ID in the current level, which until now was the
  // last state itself. Writing the id into that shared object would overwrite the last level's own
  // id, so each state has to keep its id and the current level has to be a different object.
  for (std::size_t i = 0; i < progress->levelStates.size(); ++i) {
    EXPECT_EQ(progress->levelStates[i]->levelId, GameDataStatics::LEVEL_IDS[i]) << "state " << i;
    EXPECT_TRUE(progress->levelStates[i]->isCompleted) << "state " << i;
    EXPECT_NE(progress->levelStates[i], progress->currentLevel);
  }
  EXPECT_EQ(counter.saves, 1);
  EXPECT_EQ(Saved()->currentLevel->levelId, GameDataStatics::LAST_LEVEL_ID);
  EXPECT_EQ(Saved()->levelStates.back()->levelId, GameDataStatics::LEVEL_IDS.back());

  // Landing here must change nothing: the panel stays, its reward can still be collected, and the
  // map does not switch behind it.
  ground.Land();
  EXPECT_TRUE(ground.gameEnd->pnlGameEnd->ActiveInHierarchy());
  EXPECT_TRUE(Shown(ground.gameEnd->btCollect));
  EXPECT_EQ(ground.cameraAnimation->state, Zone::GAME);
  EXPECT_FALSE(ground.randoMap->ActiveSelf()) << "not while the victory is shown";
  EXPECT_TRUE(ground.levelMaps[1]->ActiveSelf());

  ground.Click(*ground.gameEnd->btCollect);
  EXPECT_EQ(progress->blueGold, ground.gameEnd->totalBlueGold);
  // Without this the line above would also pass with nothing paid, as 0 equals 0.
  EXPECT_GT(progress->blueGold, 0);
  EXPECT_EQ(counter.saves, 2);
}

TEST(OnGameEnd, TheRandomMapAppearsOnceTheVictoryOverTheLastLevelIsLeft) {
  struct Route {
    const char* what;
    std::function<void(ScreenGround&)> leave;
  };
  // Three ways off the victory panel, each on a fresh ground, as the switch to the random map must
  // not depend on which button was used.
  const Route routes[] = {
      {"level zone button", [](ScreenGround& g) { g.Click(*g.game->btLevelZone); }},
      {"retry", [](ScreenGround& g) { g.Click(*g.gameEnd->btRetry); }},
      {"blacksmith", [](ScreenGround& g) { g.Click(*g.gameEnd->btGoBlacksmith); }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.what);
    ScreenGround ground(ScreenGround::Progress(kStory - 1));
    Play(ground, kStory - 1, kStory - 1);
    ground.EndBattle(true);
    // Lets frames pass with the victory still shown, so that a map switched by a frame update
    // would be caught before the player leaves.
    ground.Frames(2);
    ASSERT_FALSE(ground.randoMap->ActiveSelf());
    route.leave(ground);
    // The switch is given one frame after leaving; the selection mark has to be on the random
    // map's place by then too.
    ground.Frames(1);
    EXPECT_TRUE(ground.randoMap->ActiveSelf());
    EXPECT_FALSE(ground.levelMaps[0]->ActiveSelf());
    EXPECT_FALSE(ground.levelMaps[1]->ActiveSelf());
    EXPECT_FALSE(ground.levelGroups[0]->ActiveSelf());
    EXPECT_FALSE(ground.levelGroups[1]->ActiveSelf());
    EXPECT_EQ(ground.levelSelection->Position(), ground.randomMapLSP->Position());
  }
}

TEST(OnGameEnd, OnceTheStoryIsOverEveryVictoryPaysAndNoneIsSavedBeforeCollecting) {
  ScreenGround ground(ScreenGround::Progress(kStory));
  Play(ground, kStory, -1);
  SaveCounter counter(ground.scene);
  ground.EndBattle(true);
  EXPECT_TRUE(Shown(ground.gameEnd->btCollect));
  // No story level is completed by this win, so there is nothing to save until the gold changes.
  EXPECT_EQ(counter.saves, 0);
  EXPECT_EQ(ground.Progress()->currentLevel->levelId, GameDataStatics::LAST_LEVEL_ID);

  const auto board = ground.desk->tableData;
  // This button is not the one offered after the story. Clicking it anyway checks that its handler
  // keeps the board and the panel, so the reward can still be collected afterwards.
  ground.Click(*ground.gameEnd->btNextLevel);
  EXPECT_EQ(ground.desk->tableData, board) << "Next Level leads nowhere after the story";
  EXPECT_TRUE(ground.gameEnd->pnlGameEnd->ActiveSelf());
  ground.Click(*ground.gameEnd->btCollect);
  EXPECT_EQ(counter.saves, 1);
  EXPECT_EQ(ground.Progress()->blueGold, ground.gameEnd->totalBlueGold);
}

TEST(OnGameEnd, TheFollowUpButtonsBuildANewPlanningPhase) {
  {
    SCOPED_TRACE("next level");
    ScreenGround ground(ScreenGround::Progress(3));
    Play(ground, 3, 3);
    ground.EndBattle(true);
    ground.Click(*ground.gameEnd->btNextLevel);
    EXPECT_EQ(ground.desk->tableData, ground.Table(4));
    EXPECT_EQ(ground.desk->allyUnits->ChildCount(), 0u);
    EXPECT_EQ(ground.desk->enemyUnits->ChildCount(), 3u);
    EXPECT_EQ(ground.uiGold->txtRedGold->text, std::to_string(ground.Table(4)->redGold));
    EXPECT_FALSE(ground.gameEnd->pnlGameEnd->ActiveSelf());
    EXPECT_TRUE(ground.game->isOnGame);
    EXPECT_TRUE(ground.game->btStartBattle->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(ground.pnlUnitSelection->ActiveSelf());
  }
  {
    SCOPED_TRACE("retry");
    ScreenGround ground(ScreenGround::Progress(3));
    Play(ground, 3, 3);
    ground.EndBattle(false);
    // Stands for gold spent on the army. Retry has to give back the level's whole budget and not
    // carry on with what was left.
    ground.desk->redGoldForLevel = 0;
    ground.Click(*ground.gameEnd->btRetry);
    EXPECT_EQ(ground.desk->tableData, ground.Table(3));
    EXPECT_EQ(ground.desk->allyUnits->ChildCount(), 0u);
    EXPECT_EQ(ground.desk->enemyUnits->ChildCount(), 3u);
    EXPECT_EQ(ground.desk->redGoldForLevel, ground.Table(3)->redGold);
    EXPECT_FALSE(ground.gameEnd->pnlGameEnd->ActiveSelf());
    EXPECT_TRUE(ground.game->isOnGame);
    EXPECT_TRUE(ground.pnlUnitSelection->ActiveSelf());
  }
  {
    SCOPED_TRACE("new random level");
    ScreenGround ground(ScreenGround::Progress(kStory));
    const auto played = Play(ground, kStory, -1);
    ground.EndBattle(true);
    ground.Click(*ground.gameEnd->btNewRandomLevel);
    // Compares the tables by pointer, since random levels share one title and the title alone
    // could not tell a new level from the one just played.
    ASSERT_NE(ground.desk->tableData, played);
    EXPECT_EQ(ground.desk->tableData->title, "New Random Level");
    EXPECT_EQ(ground.desk->enemyUnits->ChildCount(), static_cast<std::size_t>(ground.desk->tableData->enemyCount));
    EXPECT_FALSE(ground.gameEnd->pnlGameEnd->ActiveSelf());
    EXPECT_TRUE(ground.game->isOnGame);
  }
}

TEST(OnGameEnd, TheBlacksmithButtonLeavesTheGameZoneWithTheCameraControlsAtRest) {
  ScreenGround ground(ScreenGround::Progress(3));
  Play(ground, 3, 3);
  // Both sliders are moved off their rest values, 60 for the zoom and half of ROTATION_MAX for the
  // rotation, so that their return below can be seen.
  ground.game->sliderCameraZoomer->SetValue(30.0f);
  ground.game->sliderCameraRotation->SetValue(90.0f);
  ground.EndBattle(true);
  // The animator is off while the battle's end is shown, so finding it on after the click shows
  // that leaving the zone turned it on.
  ASSERT_FALSE(ground.animator->IsEnabled());
  ASSERT_TRUE(ground.pnlRedGold->ActiveSelf());

  ground.Click(*ground.gameEnd->btGoBlacksmith);
  EXPECT_TRUE(ground.animator->IsEnabled());
  EXPECT_EQ(ground.cameraAnimation->state, Zone::BLACKSMITH);
  EXPECT_FALSE(ground.gameEnd->pnlGameEnd->ActiveSelf());
  EXPECT_FALSE(ground.onGame->ActiveSelf());
  EXPECT_FALSE(ground.pnlRedGold->ActiveSelf());
  EXPECT_EQ(ground.game->sliderCameraZoomer->Value(), 60.0f);
  EXPECT_EQ(ground.lens->fieldOfView, 60.0f);
  EXPECT_EQ(ground.game->sliderCameraRotation->Value(), ScreenGround::ROTATION_MAX * 0.5f);
  // Leaving has two stages: the click closes the panels and resets the controls at once, while the
  // tiles stay until the camera lands. The unit on display likewise appears on landing and not
  // before.
  EXPECT_GT(ground.tiles->ChildCount(), 0u) << "the board goes on arrival";
  EXPECT_EQ(ground.unitOnDisplay->ChildCount(), 0u);

  ground.Land();
  EXPECT_EQ(ground.tiles->ChildCount(), 0u);
  EXPECT_EQ(ground.desk->allyUnits->ChildCount(), 0u);
  EXPECT_EQ(ground.desk->enemyUnits->ChildCount(), 0u);
  EXPECT_TRUE(ground.onBlacksmith->ActiveSelf());
  EXPECT_EQ(ground.unitOnDisplay->ChildCount(), 1u);
  EXPECT_TRUE(ground.animator->IsEnabled());
}

TEST(OnGameEnd, TheWholeStoryWonInOneSessionLeadsLevelByLevelIntoTheRandomPhase) {
  ScreenGround ground;
  ground.EnterGame(0);
  // At the top of each round levels 0 to won - 1 are completed and the board holds Table(won).
  // Collecting comes before Next Level, because that click closes the panel with the collect
  // button on it.
  for (int won = 0; won < kStory; ++won) {
    SCOPED_TRACE("level " + std::to_string(won));
    ASSERT_EQ(ground.desk->tableData, ground.Table(won));
    ground.Ally(UnitTypes::ARCHER);
    ground.EndBattle(true);
    ASSERT_TRUE(Shown(ground.gameEnd->btCollect));
    ground.Click(*ground.gameEnd->btCollect);
    EXPECT_EQ(ground.levelManager->currentLevelIndex, won + 1);
    EXPECT_THAT(CompletedLevels(ground), ElementsAreArray(FirstLevels(won + 1)));
    // After the last win there is no state or marker at won + 1, so the lookups below would read
    // past the end, and no next level to click.
    if (won + 1 == kStory) break;
    EXPECT_EQ(ground.Progress()->currentLevel, ground.Progress()->levelStates[static_cast<std::size_t>(won) + 1]);
    EXPECT_EQ(ground.levelSelection->Position(), ground.markers[static_cast<std::size_t>(won) + 1]->Position());
    // The second map is shown as soon as the next level's index reaches the number of markers on
    // the first page, that is, from the win of level FIRST_PAGE_MARKERS - 1 on.
    EXPECT_EQ(ground.levelMaps[1]->ActiveSelf(), won + 1 >= ScreenGround::FIRST_PAGE_MARKERS);
    ASSERT_TRUE(Shown(ground.gameEnd->btNextLevel));
    ground.Click(*ground.gameEnd->btNextLevel);
  }
  EXPECT_EQ(ground.Progress()->currentLevel->levelId, GameDataStatics::LAST_LEVEL_ID);
  // Read after the whole run, so the file has to hold the end of the story together with the gold
  // of every collect.
  const auto saved = Saved();
  EXPECT_EQ(saved->currentLevel->levelId, GameDataStatics::LAST_LEVEL_ID);
  EXPECT_EQ(saved->blueGold, ground.Progress()->blueGold);

  // The way on from the finished story: back to the level zone, pick a random level, then go to
  // battle. Each change of zone is landed before the next step, as the zone's state is checked on
  // arrival.
  ground.Click(*ground.game->btLevelZone);
  ground.Land();
  EXPECT_TRUE(ground.randoMap->ActiveSelf());
  EXPECT_TRUE(Shown(ground.level->btRandomLevel));
  ground.Click(*ground.level->btRandomLevel);
  ground.Click(*ground.level->btGoBatte);
  ground.Land();
  EXPECT_EQ(ground.cameraAnimation->state, Zone::GAME);
  EXPECT_EQ(ground.desk->tableData->title, "New Random Level");
}

}  // namespace
