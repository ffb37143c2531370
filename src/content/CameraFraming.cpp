#include "content/CameraFraming.h"

#include "board/DeskManager.h"
#include "content/UnitTemplates.h"
#include "content/ZonePlacements.h"
#include "screens/BoardFraming.h"

namespace content {

namespace {

// Everything of the game zone that stands beside or above the board, in planning or in battle. Not the notices and
// panels that show over the board's middle for a moment (the warning, the pause, a battle's end, a unit's card).
constexpr const char* kControls[] = {
    "BlueGold",
    "RedGold",
    "pnlUnitSelection",
    "pnlDummyUnitDestroy",
    "onGame/AllyCount",
    "onGame/EnemyCount",
    "onGame/btLevelZone",
    "onGame/btStartBattle",
    "onGame/btLastArmy",
    "onGame/pnlSelectionBar",
    "onGame/pnlBattlePace",
    "onGame/CameraControls/sliderCameraRotation",
    "onGame/CameraControls/sliderCameraZoomer",
};

}  // namespace

void CameraFraming::Build(platform::GameObject& camera, platform::GameObject& safeArea, const DeskManager& desk,
                          CameraAnimation& flights) {
  auto& framing = camera.AddComponent<BoardFraming>();
  framing.lens = camera.GetComponent<platform::Camera>();
  framing.flights = flights;
  framing.tiles = desk.tileParent;
  for (const char* path : kControls)
    framing.controls.emplace_back(safeArea.Find(path)->GetComponent<platform::RectTransform>());
  framing.restPosition = ZonePlacements::GAME.position;
  framing.restRotation = ZonePlacements::GAME.Rotation();
  framing.headroom = UnitTemplates::HighestHealthBar();
}

}  // namespace content
