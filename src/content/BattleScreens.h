// Composes the screens of the game zone: the battle screen with its start and level map buttons, army counters,
// camera sliders and the drag area that pans the camera, and the battle end panel with its rewards and follow-ups.
#pragma once

#include "content/Widgets.h"
#include "platform/Scene.h"

class CameraRotater;
class CameraZoomer;
class DeskManager;
class LevelManager;
class OnGame;
class OnGameEnd;
class UnitSelection;
namespace BattleState {
class BattleStateController;
}
namespace VoGameData {
class GameDataController;
}

namespace content {

struct BattleScreenWiring {
  platform::GameObject* canvas = nullptr;
  platform::GameObject* mainCamera = nullptr;
  CameraRotater* cameraRotater = nullptr;
  CameraZoomer* cameraZoomer = nullptr;
  DeskManager* deskManager = nullptr;
  BattleState::BattleStateController* battleStateController = nullptr;
  UnitSelection* unitSelection = nullptr;
  VoGameData::GameDataController* gameDataController = nullptr;
  LevelManager* levelManager = nullptr;
  platform::GameObject* onLevel = nullptr;
};

struct BattleScreenParts {
  OnGame* onGame = nullptr;
  OnGameEnd* onGameEnd = nullptr;
};

class BattleScreens {
 public:
  // Slider ranges; the rotation slider's middle puts the camera on the player's side.
  static constexpr float ROTATION_MAX = 720.0f;
  static constexpr float ZOOM_MIN = 20.0f;
  static constexpr float ZOOM_MAX = 100.0f;

  // Where the start button stands in each arrangement; in a battle the pause panel takes its place.
  static constexpr Anchoring START_BUTTON{{0.5f, 0.0f}, {0.5f, 0.0f}, {-280.0f, 612.0f}, {280.0f, 772.0f}};
  static constexpr Anchoring START_BUTTON_TURNED{{1.0f, 0.0f}, {1.0f, 0.0f}, {-564.0f, 24.0f}, {-24.0f, 184.0f}};
  static constexpr Anchoring START_BUTTON_NEARLY_SQUARE{{1.0f, 0.0f}, {1.0f, 0.0f}, {-424.0f, 24.0f}, {-24.0f, 324.0f}};
  static constexpr Anchoring START_BUTTON_NEARLY_SQUARE_TURNED{
      {1.0f, 0.0f}, {1.0f, 0.0f}, {-424.0f, 24.0f}, {-24.0f, 184.0f}};

  BattleScreens() = delete;

  // The panel of the battle screen, made before the purchase panel so that the drag area in it lies below every
  // widget that takes the pointer.
  static platform::GameObject& CreatePanel(platform::Scene& scene, platform::GameObject& safeArea);
  // Fills the panel and puts the two screens on the interface root, which must be inactive.
  static BattleScreenParts Build(platform::Scene& scene, platform::GameObject& panel, const BattleScreenWiring& wiring);
};

}  // namespace content
