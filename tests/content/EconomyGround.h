// The whole game scene with a level on the board, played through the pointer as a player plays it: presses,
// moves and releases go through the input queue, one frame each.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "LevelSketch.h"
#include "ScratchFolder.h"
#include "board/DeskManager.h"
#include "board/UnitSelection.h"
#include "board/UnitTile.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "content/ZoneArrivals.h"
#include "core/GameDataStatics.h"
#include "economy/GoldManager.h"
#include "economy/UIGold.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/LogCapture.h"
#include "platform/NullAudioBackend.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace testing_support {

class EconomyGround {
 public:
  static constexpr float FRAME = 1.0f / 60.0f;

  ScratchDataFolder data;  // first: the scene loads the progress from it as it is built
  platform::LogCapture log;
  platform::NullAudioBackend sounds;  // before the scene, which must not outlive it
  content::GameContent content = content::GameContent::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets");
  platform::Scene scene;
  content::GameSceneParts parts = content::GameScene::Build(scene, content);
  DeskManager& desk = *parts.battlefield.board.deskManager;

  EconomyGround() {
    scene.System<platform::Audio>().SetBackend(&sounds);
    Frames(1);
  }

  // Four ally columns (far from the camera) and four enemy ones, the nearest with an obstacle in its middle.
  static std::vector<std::string> Board() {
    return {".......", ".......", ".......", ".......", "-------", "-------", "-------", "---#---"};
  }

  // A planning phase on the level, as the arrival in the game zone begins it.
  void Plan(std::shared_ptr<TableData> level) {
    desk.CreateLevel(std::move(level));
    content::ZoneArrivals::GameZone(parts);
    Frames(1);
  }
  void Plan(int redGold) { Plan(SketchLevel(Board(), redGold)); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(FRAME);
  }

  UnitTile& Tile(int column, int row) const { return *desk.TileAt(column, row); }
  // A widget's centre, or where the camera shows any other object.
  glm::vec2 ScreenOf(const platform::GameObject& object) const {
    if (const auto* rect = object.GetComponent<platform::RectTransform>()) return rect->CanvasRect().Center();
    return glm::vec2(platform::Camera::Main(scene)->WorldToScreenPoint(object.Position()));
  }
  glm::vec2 ScreenOf(int column, int row) const { return ScreenOf(*Tile(column, row).GetGameObject()); }

  void Down(glm::vec2 at) {
    pointer = at;
    Input().QueuePointerDown(at);
    Frames(1);
  }
  // In `steps` equal moves, one frame each.
  void Move(glm::vec2 to, int steps = 1) {
    const glm::vec2 from = pointer;
    for (int i = 1; i <= steps; ++i) {
      pointer = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
      Input().QueuePointerMove(pointer);
      Frames(1);
    }
  }
  void Up() {
    Input().QueuePointerUp(pointer);
    Frames(1);
  }
  void Click(const platform::GameObject& widget) {
    Down(ScreenOf(widget));
    Up();
  }
  // A press on the start, a move through every point (two frames each, so every point is held at least one
  // frame after the move that reached it) and a release at the last.
  void Drag(glm::vec2 from, const std::vector<glm::vec2>& through) {
    Down(from);
    for (glm::vec2 point : through) {
      Move(point);
      Frames(1);
    }
    Up();
  }

  platform::Input& Input() { return scene.System<platform::Input>(); }
  // Where the object stands, up to the rounding of its parents' placements.
  static bool StandsAt(const platform::GameObject& object, const glm::vec3& place) {
    return glm::distance(object.Position(), place) < 1e-4f;
  }
  bool StandsOn(const platform::GameObject& object, int column, int row) const {
    return StandsAt(object, Tile(column, row).GetGameObject()->Position());
  }
  std::size_t AllyCount() const { return desk.allyUnits->ChildCount(); }
  std::string RedGoldText() const { return parts.battlefield.interface.uiGold->txtRedGold->text; }
  // The wallet and the record both hold `blueGold`, as after loading a save with it.
  void SetBlueGold(int blueGold) {
    VoGameData::GameDataStatics::GAME_DATA->blueGold = blueGold;
    parts.economy.goldManager->OnLoadData(VoGameData::GameDataStatics::GAME_DATA);
  }

 private:
  glm::vec2 pointer{0.0f};
};

}  // namespace testing_support
