// Composes the level map's screen: the buttons around the map and the level information scroll, and puts its
// component on the interface root, which must be inactive.
#pragma once

#include "platform/Scene.h"

class LevelManager;
class OnLevel;
namespace VoGameData {
class GameDataController;
}

namespace content {

struct LevelScreenWiring {
  platform::GameObject* canvas = nullptr;
  platform::GameObject* safeArea = nullptr;
  LevelManager* levelManager = nullptr;
  VoGameData::GameDataController* gameDataController = nullptr;
  platform::GameObject* onBlacksmith = nullptr;
  platform::GameObject* onGame = nullptr;
};

class LevelScreen {
 public:
  LevelScreen() = delete;

  // The panel `onLevel` is the screen's own; `onMenu` is wired by the caller once the menu exists.
  static OnLevel& Build(platform::Scene& scene, const LevelScreenWiring& wiring);
};

}  // namespace content
