#include "content/GameScene.h"

#include "core/GameDataController.h"
#include "core/GameDataLoadSubject.h"
#include "core/GameDataResetSubject.h"
#include "core/GameDataSaveSubject.h"
#include "progression/LevelManager.h"

namespace content {

namespace {

// Objects are wired while inactive and switched on afterwards, in the order the start-up needs.
platform::GameObject& CreateInactive(platform::Scene& scene, std::string name, std::string tag = "Untagged") {
  platform::GameObject& object = scene.CreateObject(std::move(name));
  object.SetTag(std::move(tag));
  object.SetActive(false);
  return object;
}

}  // namespace

GameSceneParts GameScene::Build(platform::Scene& scene, const GameContent& content) {
  using namespace VoGameData;
  GameSceneParts parts;
  parts.battlefield = Battlefield::Build(scene, content.unitStatistics);

  platform::GameObject& levels = CreateInactive(scene, "LevelManager", "LevelManager");
  parts.levelManager = &levels.AddComponent<LevelManager>();
  parts.levelManager->levels = content.storyLevels;

  // The save subject comes before the controller on its object, so it has joined the reset
  // channel by the time the controller's creation-time step may reset.
  platform::GameObject& gameData = CreateInactive(scene, "GameDataController");
  gameData.AddComponent<Subjects::GameDataLoadSubject>();
  gameData.AddComponent<Subjects::GameDataSaveSubject>();
  gameData.AddComponent<Subjects::GameDataResetSubject>();
  parts.gameDataController = &gameData.AddComponent<GameDataController>();
  parts.gameDataController->levelManager = parts.levelManager;
  parts.economy = EconomyLayout::Build(scene, parts.battlefield, *parts.gameDataController);

  levels.SetActive(true);
  gameData.SetActive(true);
  return parts;
}

}  // namespace content
