// Composes the one scene of the game from its parts and wires them together.
#pragma once

#include "content/Battlefield.h"
#include "content/EconomyLayout.h"
#include "content/GameContent.h"
#include "platform/Scene.h"

class LevelManager;
namespace VoGameData {
class GameDataController;
}

namespace content {

struct GameSceneParts {
  LevelManager* levelManager = nullptr;
  VoGameData::GameDataController* gameDataController = nullptr;
  BattlefieldParts battlefield;
  EconomyParts economy;
};

class GameScene {
 public:
  GameScene() = delete;
  // The observers of the progress join their channels before the game data controller starts up,
  // which loads (or first creates) the save file.
  static GameSceneParts Build(platform::Scene& scene, const GameContent& content);
};

}  // namespace content
