// A battlefield with the real unit templates on a small drawn board, where tests put single units at chosen
// points, wake them one by one or start the whole battle, and step frames.
#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "LevelSketch.h"
#include "battle/BattleStateController.h"
#include "battle/UnitManager.h"
#include "board/DeskManager.h"
#include "content/Battlefield.h"
#include "content/UnitStatistics.h"
#include "platform/Scene.h"

namespace testing_support {

class BattleGround {
 public:
  static constexpr float FRAME = 1.0f / 60.0f;
  // Height of the tiles' tops with the board's defaults, where units stand.
  static constexpr float GROUND = -0.16f;

  platform::Scene scene;
  content::BattlefieldParts parts;
  DeskManager& desk;

  // Four ally and four enemy columns of seven tiles: x from 3 down to -3.12, z from 4 down to -3.21.
  explicit BattleGround(const std::vector<std::string>& columns = {".......", ".......", ".......", ".......",
                                                                   "-------", "-------", "-------", "-------"})
      : parts(content::Battlefield::Build(scene, Statistics())), desk(*parts.board.deskManager) {
    desk.CreateLevel(SketchLevel(columns));
  }

  static const std::vector<content::UnitStatistics>& Statistics() {
    static const auto statistics = content::UnitStatistics::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets");
    return statistics;
  }

  // A copy of a unit template standing at (x, ground, z) in its army's container, inert as bought units are.
  UnitManager& Ally(UnitTypes kind, float x, float z) { return Put(Template(kind, true), *desk.allyUnits, x, z); }
  UnitManager& Enemy(UnitTypes kind, float x, float z) { return Put(Template(kind, false), *desk.enemyUnits, x, z); }

  // What the battle start does to one unit.
  static void Wake(UnitManager& unit) {
    unit.isDeath = false;
    unit.SetEnabled(true);
  }
  // The start button: every unit woken, the battle state in PLAY.
  void Start() {
    std::vector<platform::GameObject*> units;
    scene.FindAllWithTag("Unit", units);
    for (platform::GameObject* unit : units) unit->GetComponent<UnitManager>()->isDeath = false;
    parts.board.battleStateController->StartBattle();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(FRAME);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

  // The arrows in flight, in the order they were shot.
  std::vector<platform::GameObject*> Arrows() const {
    std::vector<platform::GameObject*> arrows;
    scene.FindAllWithTag("Arrow", arrows);
    return arrows;
  }

 private:
  platform::GameObject& Template(UnitTypes kind, bool ally) const {
    const content::UnitTemplateSet& units = parts.board.units;
    switch (kind) {
      case UnitTypes::ARCHER:
        return *(ally ? units.archerElf : units.archerUndead);
      case UnitTypes::CAVALRY:
        return *(ally ? units.cavalryElf : units.cavalryUndead);
      case UnitTypes::PIKEMAN:
        return *(ally ? units.pikemanElf : units.pikemanUndead);
      default:
        return *(ally ? units.infantryElf : units.infantryUndead);
    }
  }
  UnitManager& Put(const platform::GameObject& original, platform::GameObject& container, float x, float z) {
    platform::GameObject& unit =
        scene.Instantiate(original, {x, GROUND, z}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &container);
    return *unit.GetComponent<UnitManager>();
  }
};

}  // namespace testing_support
