// Where the unit bodies of each side stand, as the physics queries see them: an idle unit far from every
// enemy learns from one cell of a distance map, or near them from the few bodies around it, that its
// sensing query would find none, and skips it. A unit
// marks its own colliders with its side's query group when it is created (its side never changes after); a
// body of one's own side is never an enemy, every other body may be one.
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
  // Whether the distance map of the side's enemies leaves a body within reach of the point possible.
  bool MapAllows(std::size_t side, const glm::vec3& center, float reach);
  // Whether a box of another side than `own` lies within reach of the point.
  bool AnyWithinReach(std::size_t own, const glm::vec3& center, float reach) const;

  // The named teams have a side each; the last side takes the teams outside them, which may be enemies
  // of anyone, themselves included.
  static constexpr std::size_t SIDES = 9;
  static std::size_t SideOf(TeamTypes team);
  static std::size_t SideOfGroup(int group);

  // For one side: per cell of the ground plane, how many cells away (counted the way a king moves, capped)
  // the nearest cell is that a body of the side's enemies covers.
  using DistanceMap = std::vector<std::uint8_t>;

  void Rebuild(platform::LayerMask bodies);
  const DistanceMap& EnemiesOf(std::size_t side);
  int Column(float x) const;
  int Row(float z) const;

  platform::Scene& scene;
  bool built = false;
  std::uint64_t builtFrom = 0;  // placements version of the physics queries
  platform::LayerMask builtFor = 0;
  std::vector<platform::Bounds> boxes;
  std::array<std::vector<int>, SIDES> members;
  std::array<platform::UniformGrid, SIDES> grids;
  platform::Bounds extent;
  float cell = 1.0f;
  int columns = 0;
  int rows = 0;
  std::array<DistanceMap, SIDES> maps;
  std::array<bool, SIDES> mapped{};
};
