// Where the unit bodies of each side stand, as the physics queries see them: an idle unit far from every
// enemy learns from a few empty cells that its sensing query would find none, and skips it. A unit marks
// its own colliders with its side's query group when it is created (its side never changes after); a body
// of one's own side is never an enemy, every other body may be one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "core/TeamTypes.h"
#include "platform/Bounds.h"
#include "platform/Layers.h"
#include "platform/SceneSystem.h"
#include "platform/UniformGrid.h"

namespace platform {
class Scene;
}

class ArmyPresence final : public platform::SceneSystem {
 public:
  explicit ArmyPresence(platform::Scene& scene) : scene(scene) {}

  // The query group of the bodies of a unit of the side; never 0, the group of everything else.
  static int QueryGroupOf(TeamTypes team);

  // False only when no body on the layers of `bodies` outside the side of `team` can reach into the sphere:
  // a sensing query there would find no enemy.
  bool MayHoldEnemyOf(TeamTypes team, const glm::vec3& center, float radius, platform::LayerMask bodies);

 private:
  // One broad phase per side; the last takes the sides outside the named teams, which may be enemies
  // of anyone.
  static constexpr std::size_t SIDES = 9;
  static std::size_t SideOf(TeamTypes team);
  static std::size_t SideOfGroup(int group);
  void Rebuild(platform::LayerMask bodies);

  platform::Scene& scene;
  bool built = false;
  std::uint64_t builtFrom = 0;  // placements version of the physics queries
  platform::LayerMask builtFor = 0;
  std::vector<platform::Bounds> boxes;
  std::array<std::vector<int>, SIDES> members;
  std::array<platform::UniformGrid, SIDES> sides;
};
