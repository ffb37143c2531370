#include "content/CameraFraming.h"

#include "board/DeskManager.h"
#include "content/UnitTemplates.h"
#include "content/ZonePlacements.h"
#include "screens/BoardFraming.h"
#include "screens/CameraMovement.h"
#include "screens/LensFraming.h"
#include "screens/LevelMapFraming.h"

namespace content {

namespace {

// Everything of the game zone that stands round the board, in planning or in battle. Not the notices and panels that
// show over the board for a moment (the sell hint while a unit is dragged, the warning, the pause, a battle's end, a
// unit's card), nor the last army's button, which stands in a column turned and upright covers no tile, only the air
// over the far corner.
constexpr const char* kControls[] = {
    "BlueGold",
    "RedGold",
    "pnlUnitSelection",
    "onGame/AllyCount",
    "onGame/EnemyCount",
    "onGame/btLevelZone",
    "onGame/btStartBattle",
    "onGame/pnlSelectionBar",
    "onGame/CameraControls/sliderCameraRotation",
    "onGame/CameraControls/sliderCameraZoomer",
};

// Turned, at the top over the board's middle; upright, over the air above its far row.
constexpr const char* kTurnedControls[] = {"onGame/pnlBattlePace"};

// What stands round the level map: the wallet, the reset and the ways on at the foot, the random level and the
// other page sharing one place.
constexpr const char* kLevelMapControls[] = {"BlueGold", "onLevel/btAskReset", "onLevel/btMenuZone",
                                             "onLevel/btBlacksmithZone", "onLevel/btRandomLevel"};

platform::Ref<platform::RectTransform> RectOf(platform::GameObject& safeArea, const char* path) {
  return safeArea.Find(path)->GetComponent<platform::RectTransform>();
}

}  // namespace

void CameraFraming::Build(platform::GameObject& camera, platform::GameObject& safeArea, const DeskManager& desk,
                          const LevelMapParts& levelMap, CameraAnimation& flights) {
  auto& framing = camera.AddComponent<BoardFraming>();
  framing.lens = camera.GetComponent<platform::Camera>();
  framing.tiles = desk.tileParent;
  for (const char* path : kControls) framing.controls.push_back(RectOf(safeArea, path));
  for (const char* path : kTurnedControls) framing.turnedControls.push_back(RectOf(safeArea, path));
  framing.restPosition = ZonePlacements::GAME.position;
  framing.restRotation = ZonePlacements::GAME.Rotation();
  framing.headroom = UnitTemplates::HighestHealthBar();
  // The pan keeps the board's middle in the view it frames.
  safeArea.Find("onGame/CameraDragArea")->GetComponent<CameraMovement>()->framing = framing;

  auto& map = camera.AddComponent<LevelMapFraming>();
  map.lens = framing.lens;
  // A page's parchment shows round its land; the random map has none.
  for (platform::GameObject* page : levelMap.levelMaps) map.lands.emplace_back(page->Find("Sheet"));
  map.lands.emplace_back(levelMap.randoMap->Find("Land"));
  for (const char* path : kLevelMapControls) map.controls.push_back(RectOf(safeArea, path));
  map.restPosition = ZonePlacements::LEVEL.position;
  map.restRotation = ZonePlacements::LEVEL.Rotation();

  auto& lens = camera.AddComponent<LensFraming>();
  lens.lens = framing.lens;
  lens.flights = flights;
  lens.board = framing;
  lens.levelMap = map;
}

}  // namespace content
