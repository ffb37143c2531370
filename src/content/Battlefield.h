// The part of the scene a battle needs: the interface with its camera and the board with its units,
// without the player's progress.
#pragma once

#include <vector>

#include "content/BoardLayout.h"
#include "content/InterfaceLayout.h"
#include "content/UnitStatistics.h"
#include "platform/Scene.h"

namespace content {

struct BattlefieldParts {
  InterfaceParts interface;
  BoardParts board;
};

class Battlefield {
 public:
  Battlefield() = delete;
  static BattlefieldParts Build(platform::Scene& scene, const std::vector<UnitStatistics>& statistics);
};

}  // namespace content
