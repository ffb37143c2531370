// Composes the one scene of the game from its parts and wires them together.
#pragma once

#include "content/Battlefield.h"
#include "content/EconomyLayout.h"
#include "content/GameContent.h"
#include "content/ZoneScenery.h"
#include "platform/Scene.h"

class CameraAnimation;
class GhostArmy;
class HintOffer;
class LevelManager;
class OnGame;
class OnGameEnd;
class OnLevel;
class OnMenu;
namespace VoGameData {
class GameDataController;
}

namespace content {

struct ScreenParts {
  CameraAnimation* cameraAnimation = nullptr;
  OnMenu* onMenu = nullptr;
  OnLevel* onLevel = nullptr;
  OnGame* onGame = nullptr;
  OnGameEnd* onGameEnd = nullptr;
  HintOffer* hintOffer = nullptr;
};

struct GameSceneParts {
  LevelManager* levelManager = nullptr;
  VoGameData::GameDataController* gameDataController = nullptr;
  BattlefieldParts battlefield;
  EconomyParts economy;
  LevelMapParts levelMap;
  ScreenParts screens;
  // Shows an army as ghosts on the board, for the player to buy with one press.
  GhostArmy* ghostArmy = nullptr;
};

class GameScene {
 public:
  GameScene() = delete;
  // The observers of the progress join their channels before the game data controller starts up,
  // which loads (or first creates) the save file. The camera starts at the menu.
  static GameSceneParts Build(platform::Scene& scene, const GameContent& content);
};

}  // namespace content
