/*
 * Builds the whole scene from the assets in the source tree, and loads story levels either from
 * those assets or from small files written to a scratch folder. The scene build reads and writes
 * the saved progress, so a scratch data folder has to be in place before it. The level tests pass
 * the texts of StoryLevels::Load on to LevelManager::GenerateTableData and rely on the tables
 * coming out in the order of the texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "content/ContentError.h"
#include "content/GameScene.h"
#include "content/StoryLevels.h"
#include "core/GameDataController.h"
#include "core/GameDataStatics.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "progression/LevelManager.h"

using testing::HasSubstr;

namespace {

const std::string kAssets = std::string(ELVENGUARD_SOURCE_DIR) + "/assets";

TEST(GameScene, ObserversHaveJoinedBeforeTheProgressIsLoaded) {
  // Declared first, so the build finds the scratch folder in place, and the folder is destroyed
  // after the scene.
  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
  const auto content = content::GameContent::Load(kAssets);
  const auto& levels = content.storyLevels;
  platform::Scene scene;
  const content::GameSceneParts parts = content::GameScene::Build(scene, content);

  // The save subject heard the reset, so the first start wrote the file.
  EXPECT_TRUE(platform::Files::Exists(VoGameData::GameDataStatics::PATH_NAME()));
  // The level manager heard the load, and had built its level list by then.
  ASSERT_NE(parts.levelManager, nullptr);
  EXPECT_EQ(parts.levelManager->gameData, VoGameData::GameDataStatics::GAME_DATA);
  EXPECT_EQ(parts.levelManager->tables.size(), levels.size());
  EXPECT_TRUE(log.Contains("Levels loaded"));
  EXPECT_EQ(scene.FindWithTag("LevelManager"), parts.levelManager->GetGameObject());
}

TEST(StoryLevels, EveryShippedLevelParsesAndBelongsToItsStorySlot) {
  const auto texts = content::StoryLevels::Load(kAssets);
  ASSERT_GE(texts.size(), 3u);
  // LEVEL_IDS is indexed by level position below, so a level beyond its size has to end the test
  // here.
  ASSERT_LE(texts.size(), VoGameData::GameDataStatics::LEVEL_IDS.size());
  LevelManager manager;
  const auto tables = manager.GenerateTableData(texts);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    SCOPED_TRACE("story level " + std::to_string(i + 1));
    EXPECT_FALSE(tables[i]->title.empty());
    EXPECT_GT(tables[i]->redGold, 0);
    EXPECT_EQ(tables[i]->levelState->levelId, VoGameData::GameDataStatics::LEVEL_IDS[i]);
    EXPECT_FALSE(tables[i]->tableData.empty());
  }
}

TEST(StoryLevels, ABrokenLevelFileIsNamedWithWhereItsFaultIs) {
  testing_support::ScratchFolder assets;
  std::filesystem::create_directories(assets.path / "levels" / "story");
  platform::Files::WriteAllText(assets.File("levels/story/01.json"), "{\"title\": \"fine\"}");
  platform::Files::WriteAllText(assets.File("levels/story/02.json"),
                                "{\n  \"title\": \"broken\",\n  \"redGold\": ]\n}");
  EXPECT_THAT([&] { content::StoryLevels::Load(assets.path.string()); },
              testing::ThrowsMessage<content::ContentError>(
                  testing::AllOf(HasSubstr("levels/story/02.json"), HasSubstr("line 3"))));
}

TEST(StoryLevels, LevelsComeInFileNameOrder) {
  testing_support::ScratchFolder assets;
  std::filesystem::create_directories(assets.path / "levels" / "story");
  // Written in neither ascending nor expected order; each title repeats its file name, so the
  // titles tell which file a table came from.
  for (const char* name : {"10", "02", "01"})
    platform::Files::WriteAllText(assets.File(std::string("levels/story/") + name + ".json"),
                                  std::string("{\"title\": \"") + name + "\"}");
  LevelManager manager;
  const auto tables = manager.GenerateTableData(content::StoryLevels::Load(assets.path.string()));
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_EQ(tables[0]->title, "01");
  EXPECT_EQ(tables[1]->title, "02");
  EXPECT_EQ(tables[2]->title, "10");
}

}  // namespace
