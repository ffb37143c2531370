// Composes the board: tile templates, the tile parent, the three unit containers, the board itself
// and the battle state controller.
#pragma once

#include <vector>

#include "content/InterfaceLayout.h"
#include "content/UnitStatistics.h"
#include "content/UnitTemplates.h"
#include "platform/Scene.h"

class DeskManager;
class DummyUnitCreation;
namespace BattleState {
class BattleStateController;
}

namespace content {

struct BoardParts {
  DeskManager* deskManager = nullptr;
  BattleState::BattleStateController* battleStateController = nullptr;
  UnitTemplateSet units;
};

class BoardLayout {
 public:
  // Size of a tile on the ground; the board lays tiles out by it.
  static constexpr float TILE_SIZE = 1.0f;
  static constexpr float TILE_THICKNESS = 0.2f;

  BoardLayout() = delete;
  static BoardParts Build(platform::Scene& scene, const InterfaceParts& interface,
                          const std::vector<UnitStatistics>& statistics);
  // The light on the tiles while the player drags a unit: `hand` is the one that carries it.
  static void AddPlacementHighlight(platform::Scene& scene, DeskManager& desk, DummyUnitCreation& hand);
};

}  // namespace content
