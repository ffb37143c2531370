#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScratchFolder.h"
#include "board/DeskManager.h"
#include "content/GameScene.h"
#include "content/ZoneArrivals.h"
#include "core/GameDataStatics.h"
#include "core/SaveText.h"
#include "platform/Button.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "progression/LevelManager.h"
#include "progression/LevelObject.h"
#include "screens/CameraAnimation.h"
#include "screens/OnGameEnd.h"
#include "screens/OnMenu.h"

namespace {

using VoGameData::GameDataStatics;
using VoGameData::SaveText;

constexpr float kFrame = 1.0f / 60.0f;
const std::string kAssets = std::string(ELVENGUARD_SOURCE_DIR) + "/assets";

// The progress of a player who has won every story level but the last: the last one is current.
void SaveBeforeTheLastLevel() {
  auto progress = VoGameData::GameData::CreateDefault();
  for (std::size_t i = 0; i + 1 < progress->levelStates.size(); ++i) progress->levelStates[i]->isCompleted = true;
  progress->currentLevel = std::make_shared<LevelState>();
  progress->currentLevel->levelId = GameDataStatics::LEVEL_IDS.back();
  platform::Files::WriteAllText(GameDataStatics::PATH_NAME(), SaveText::Write(*progress));
}

// The scene pairs markers, level texts and saved states by index: it makes one marker per level text, in map
// order, and a shorter list of texts makes fewer markers instead of markers that stand for nothing.
TEST(Zones, TheMapHasOneMarkerPerStoryLevelInMapOrder) {
  for (std::size_t levels : {std::size_t{25}, std::size_t{3}}) {
    SCOPED_TRACE(std::to_string(levels) + " level texts");
    testing_support::ScratchDataFolder data;
    platform::LogCapture log;
    content::GameContent shipped = content::GameContent::Load(kAssets);
    ASSERT_EQ(shipped.storyLevels.size(), 25u);
    shipped.storyLevels.resize(levels);
    platform::Scene scene;
    const content::GameSceneParts parts = content::GameScene::Build(scene, shipped);
    scene.RunFrame(kFrame);

    const auto markers = parts.levelManager->Markers();
    ASSERT_EQ(markers.size(), levels);
    EXPECT_EQ(parts.levelMap.levelGroups[0]->ChildCount(), std::min<std::size_t>(levels, 11));
    for (std::size_t i = 0; i < levels; ++i) {
      const LevelObject* marker = LevelManager::LevelObjectOf(*markers[i]);
      ASSERT_NE(marker, nullptr) << "marker " << i;
      EXPECT_EQ(marker->leveldata, parts.levelManager->tables[i]);
      EXPECT_EQ(marker->GetLevelState(), GameDataStatics::GAME_DATA->levelStates[i]);
    }
  }
}

// Winning the last story level shows the victory with its reward and saves the random phase under a record of its
// own; the won level keeps its identifier, and the map turns to the random map once the panel is left.
TEST(Zones, WinningTheLastStoryLevelKeepsEveryIdentifierAndTheReward) {
  testing_support::ScratchDataFolder data;
  SaveBeforeTheLastLevel();
  platform::LogCapture log;
  platform::Scene scene;
  const content::GameSceneParts parts = content::GameScene::Build(scene, content::GameContent::Load(kAssets));
  scene.RunFrame(kFrame);
  LevelManager& levels = *parts.levelManager;
  ASSERT_EQ(levels.currentLevelIndex, 24);
  parts.battlefield.board.deskManager->CreateLevel(levels.tables.back());
  content::ZoneArrivals::GameZone(parts);
  scene.RunFrame(kFrame);

  OnGameEnd& end = *parts.screens.onGameEnd;
  end.OnBattleEnd(true);
  scene.RunFrame(kFrame);
  EXPECT_TRUE(log.Contains("Oyun bitti"));
  EXPECT_TRUE(log.Contains("last level end"));
  EXPECT_TRUE(end.pnlGameEnd->ActiveInHierarchy());
  EXPECT_TRUE(end.btCollect->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(end.btNewRandomLevel->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(end.btNextLevel->GetGameObject()->ActiveInHierarchy());
  // The camera stays with the victory; the map has not turned yet.
  EXPECT_EQ(parts.screens.cameraAnimation->state, CameraAnimationStates::GAME);
  EXPECT_FALSE(parts.levelMap.randoMap->ActiveSelf());

  const auto saved = SaveText::Parse(platform::Files::ReadAllText(GameDataStatics::PATH_NAME()));
  EXPECT_EQ(saved->currentLevel->levelId, GameDataStatics::LAST_LEVEL_ID);
  ASSERT_EQ(saved->levelStates.size(), GameDataStatics::LEVEL_IDS.size());
  for (std::size_t i = 0; i < saved->levelStates.size(); ++i) {
    EXPECT_EQ(saved->levelStates[i]->levelId, GameDataStatics::LEVEL_IDS[i]) << "level state " << i;
    EXPECT_TRUE(saved->levelStates[i]->isCompleted) << "level state " << i;
  }

  const int before = GameDataStatics::GAME_DATA->blueGold;
  end.btCollect->onClick.Invoke();
  EXPECT_EQ(GameDataStatics::GAME_DATA->blueGold, before + end.totalBlueGold);
  EXPECT_GT(end.totalBlueGold, 0);

  // Fought again after the story is over, the last level pays nothing more.
  end.btRetry->onClick.Invoke();
  end.OnBattleEnd(true);
  EXPECT_FALSE(end.btCollect->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(end.btNewRandomLevel->GetGameObject()->ActiveInHierarchy());

  end.btNewRandomLevel->onClick.Invoke();
  scene.RunFrame(kFrame);
  EXPECT_TRUE(parts.levelMap.randoMap->ActiveSelf());
  EXPECT_FALSE(parts.levelMap.levelMaps[1]->ActiveSelf());
  EXPECT_FALSE(parts.levelMap.levelGroups[1]->ActiveSelf());
  EXPECT_EQ(parts.battlefield.board.deskManager->tableData->title, "New Random Level");
}

// A scene torn down while the camera is in the air takes the pending arrival with it.
TEST(Zones, TearingTheSceneDownDuringAFlightRunsNoArrival) {
  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
  const content::GameContent shipped = content::GameContent::Load(kAssets);
  for (int round = 0; round < 2; ++round) {
    auto scene = std::make_unique<platform::Scene>();
    const content::GameSceneParts parts = content::GameScene::Build(*scene, shipped);
    scene->RunFrame(kFrame);
    parts.screens.onMenu->btLevelZone->onClick.Invoke();
    for (int frame = 0; frame < 20; ++frame) scene->RunFrame(kFrame);
    ASSERT_TRUE(parts.screens.cameraAnimation->IsFlying());
    scene.reset();
  }
}

}  // namespace
