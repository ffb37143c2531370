/*
 * Checks the level map: where the selection stands, which levels may be played, and the way from
 * the map into a battle. Most tests start from a chosen number of won levels and put the camera
 * over the map with StandOnLevelMap instead of flying there. Showing a level fills the scroll and
 * builds its board, going to battle starts the flight, and Land completes it, which is when the
 * game screen takes over. The reset test instead looks at the saved file and the request to reload
 * the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScreenGround.h"

using testing_support::ScreenGround;
using Zone = CameraAnimationStates;

namespace {

// Allows a small distance instead of asking for equality, so that rounding in the positions does
// not fail the check.
bool SelectionOn(const ScreenGround& ground, const platform::GameObject& place) {
  return glm::distance(ground.levelSelection->Position(), place.Position()) < 1e-5f;
}

// The level map shown with the camera standing over it, as on arrival in the level zone.
void StandOnLevelMap(ScreenGround& ground) {
  // Set directly, so no flight is under way and the tests need no Land before they use the map.
  ground.cameraAnimation->state = Zone::LEVEL;
  ground.onLevel->SetActive(true);
}

// Switching the canvas off is what triggers the move here. Each block builds a scene of its own,
// because the progress is given when the ScreenGround is constructed.
TEST(OnLevel, LeavingTheLevelMapPutsTheSelectionBackOnTheCurrentLevelWhenThereIsOne) {
  {
    SCOPED_TRACE("before the first load");
    ScreenGround ground(nullptr, false);
    const glm::vec3 before = ground.levelSelection->Position();
    // No level is loaded yet, so there is no current one to go to and the selection has to stay
    // put.
    ground.canvas->SetActive(false);
    EXPECT_EQ(ground.levelSelection->Position(), before);
  }
  {
    SCOPED_TRACE("story level current");
    ScreenGround ground(ScreenGround::Progress(4));
    // Moved away first, so that ending up on marker 4 can only come from switching the canvas off.
    ground.levelSelection->SetPosition({7.0f, 7.0f, 7.0f});
    ground.canvas->SetActive(false);
    EXPECT_TRUE(SelectionOn(ground, *ground.markers[4]));
  }
  {
    SCOPED_TRACE("story over");
    // With every story level won there is no next marker, and the selection goes to the random
    // map's place instead.
    ScreenGround ground(ScreenGround::Progress(ScreenGround::LEVELS));
    ground.canvas->SetActive(false);
    EXPECT_TRUE(SelectionOn(ground, *ground.randomMapLSP));
  }
  {
    SCOPED_TRACE("level manager gone first, as at teardown");
    ScreenGround ground;
    ground.levelSelection->SetPosition({7.0f, 7.0f, 7.0f});
    // The manager is destroyed before the canvas goes off, so the handler runs without it and must
    // leave the selection at 7, 7, 7.
    ground.scene.DestroyImmediate(*ground.levelManager->GetGameObject());
    ground.canvas->SetActive(false);
    EXPECT_EQ(ground.levelSelection->Position(), glm::vec3(7.0f, 7.0f, 7.0f)) << "the manager's remains are not used";
  }
}

TEST(OnLevel, TheRandomLevelButtonShowsOnlyOnceTheStoryIsOver) {
  struct Case {
    int completed;
    bool shown;
  };
  // The last two cases stand on either side of the limit: one win short of LEVELS still hides the
  // button, and exactly LEVELS shows it.
  const Case cases[] = {{0, false}, {ScreenGround::LEVELS - 1, false}, {ScreenGround::LEVELS, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("levels won: " + std::to_string(c.completed));
    ScreenGround ground(ScreenGround::Progress(c.completed));
    StandOnLevelMap(ground);
    // Starts the button in the opposite state, so the frame has to change it in every case.
    ground.level->btRandomLevel->GetGameObject()->SetActive(!c.shown);
    ground.Frames(1);
    EXPECT_EQ(ground.level->btRandomLevel->GetGameObject()->ActiveSelf(), c.shown);
  }
}

TEST(OnLevel, TheScrollShowsTheLevelAndBuildsItsBoardButOffersTheBattleOnlyForAPlayableLevel) {
  // An empty title and no enemies must not make a level unplayable; only its place in the progress
  // counts. Levels are numbered from 0, so with six won, level 6 is the current one, 2 is
  // completed and 7 is still to come.
  auto untitled = ScreenGround::StoryLevel(6);
  untitled->title.clear();
  untitled->enemyCount = 0;
  struct Case {
    const char* what;
    int completed;
    std::shared_ptr<TableData> level;  // null: a new random level
    bool playable;
  };
  const Case cases[] = {
      {"the current level", 6, ScreenGround::StoryLevel(6), true},
      {"a completed level", 6, ScreenGround::StoryLevel(2), true},
      {"a later level", 6, ScreenGround::StoryLevel(7), false},
      {"the current level without title or enemies", 6, untitled, true},
      {"a random level during the story", 6, nullptr, false},
      {"a random level once the story is over", ScreenGround::LEVELS, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenGround ground(ScreenGround::Progress(c.completed));
    StandOnLevelMap(ground);
    const auto shown = c.level ? c.level : ground.levelManager->CreateRandomLevel();
    ground.level->ShowLevelInformations(shown, nullptr);

    EXPECT_EQ(ground.level->txtLevelTitle->text, shown->title);
    EXPECT_EQ(ground.level->txtLevelRedGold->text, std::to_string(shown->redGold));
    EXPECT_EQ(ground.level->txtLevelBlueGold->text, std::to_string(shown->blueGold));
    EXPECT_EQ(ground.level->txtEnemyCount->text, "Enemy count: " + std::to_string(shown->enemyCount));
    EXPECT_TRUE(ground.level->pnlLevelInformation->ActiveSelf());
    // Compares pointers: the desk must hold the very level that was shown, not an equal copy.
    EXPECT_EQ(ground.desk->tableData, shown);
    EXPECT_GT(ground.tiles->ChildCount(), 0u);
    EXPECT_EQ(ground.level->btGoBatte->GetGameObject()->ActiveSelf(), c.playable);
    EXPECT_EQ(ground.level->MayPlay(*shown), c.playable);

    // Called directly instead of through the button, which is hidden for a level that is not
    // playable. The handler must therefore refuse by itself: the state stays LEVEL, no flight
    // starts, and both the scroll and the map panel remain.
    ground.level->OnClickGoBattle();
    EXPECT_EQ(ground.cameraAnimation->state, c.playable ? Zone::GAME : Zone::LEVEL);
    EXPECT_EQ(ground.cameraAnimation->IsFlying(), c.playable);
    EXPECT_EQ(ground.level->pnlLevelInformation->ActiveSelf(), !c.playable);
    EXPECT_EQ(ground.onLevel->ActiveSelf(), !c.playable);
  }
}

TEST(OnLevel, ArrivingInTheGameZoneSwitchesTheCameraAnimationOffAndStartsThePlanning) {
  ScreenGround ground;
  StandOnLevelMap(ground);
  ground.gameEnd->pnlGameEnd->SetActive(true);  // left over from the last battle
  // The start button and the unit panel are put in the state opposite to the one expected after
  // landing, so the arrival itself has to set them.
  ground.game->btStartBattle->GetGameObject()->SetActive(false);
  ground.pnlUnitSelection->SetActive(false);
  ground.level->ShowLevelInformations(ground.Table(0), nullptr);
  ground.level->OnClickGoBattle();
  ground.Frames(1);
  EXPECT_TRUE(ground.animator->IsEnabled()) << "on during the flight";
  EXPECT_FALSE(ground.onGame->ActiveSelf());
  EXPECT_FALSE(ground.pnlRedGold->ActiveSelf());

  ground.Land();
  EXPECT_FALSE(ground.animator->IsEnabled());
  EXPECT_TRUE(ground.onGame->ActiveSelf());
  EXPECT_FALSE(ground.gameEnd->pnlGameEnd->ActiveSelf());
  EXPECT_TRUE(ground.game->btStartBattle->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(ground.pnlUnitSelection->ActiveSelf());
  EXPECT_TRUE(ground.game->isOnGame);
  EXPECT_TRUE(ground.pnlRedGold->ActiveSelf());
  EXPECT_EQ(ground.uiGold->txtRedGold->text, std::to_string(ground.Table(0)->redGold));
}

// Goes from the menu to the map and back, asking at each stage; only the stop on the map between
// the two flights may accept a press.
TEST(OnLevel, PressesOnTheMapAreTakenOnlyWhileTheMapIsShownAndTheCameraStandsStill) {
  ScreenGround ground;
  EXPECT_FALSE(ground.level->AcceptsLevelPress()) << "at the menu";
  ground.Click(*ground.menu->btLevelZone);
  ground.Frames(1);
  EXPECT_FALSE(ground.level->AcceptsLevelPress()) << "flying to the level map";
  ground.Land();
  ASSERT_TRUE(ground.onLevel->ActiveSelf());
  EXPECT_TRUE(ground.level->AcceptsLevelPress());
  ground.Click(*ground.level->btMenuZone);
  EXPECT_FALSE(ground.level->AcceptsLevelPress()) << "leaving the level map";
  ground.Land();
  EXPECT_FALSE(ground.level->AcceptsLevelPress()) << "back at the menu";
}

TEST(OnLevel, TheRandomLevelButtonBuildsANewPlayableLevel) {
  ScreenGround ground(ScreenGround::Progress(ScreenGround::LEVELS));
  StandOnLevelMap(ground);
  ground.Click(*ground.level->btRandomLevel);
  EXPECT_TRUE(ground.log.Contains("random level is created."));
  ASSERT_NE(ground.level->leveldata, nullptr);
  EXPECT_EQ(ground.level->leveldata->title, "New Random Level");
  EXPECT_EQ(ground.desk->tableData, ground.level->leveldata);
  EXPECT_EQ(ground.tiles->ChildCount(), 56u);
  // The count drawn for the random level must agree with the units really placed on the board.
  EXPECT_EQ(ground.desk->enemyUnits->ChildCount(), static_cast<std::size_t>(ground.level->leveldata->enemyCount));
  EXPECT_TRUE(ground.level->btGoBatte->GetGameObject()->ActiveSelf());
  EXPECT_EQ(ground.level->txtLevelTitle->text, "New Random Level");
}

TEST(OnLevel, ResetLevelsSavesANewGameAndReloadsTheScene) {
  ScreenGround ground(ScreenGround::Progress(6));
  (void)platform::Screen::TakeSceneReloadRequest();
  // The request is taken once before this click, so that one left by an earlier test cannot pass
  // for the one expected here.
  ground.Click(*ground.level->btResetLevels);
  EXPECT_TRUE(platform::Screen::TakeSceneReloadRequest());
  // The file must equal the text of a fresh default game, which shows that the six won levels are
  // gone from the save.
  EXPECT_EQ(platform::Files::ReadAllText(VoGameData::GameDataStatics::PATH_NAME()),
            VoGameData::SaveText::Write(*VoGameData::GameData::CreateDefault()));
}

}  // namespace
