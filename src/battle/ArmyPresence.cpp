#include "battle/ArmyPresence.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/Collider.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

namespace {
// Coarse: a sensing sphere spans a handful of cells, and a unit body seldom more than one.
constexpr float kCellSize = 4.0f;
}

int ArmyPresence::QueryGroupOf(TeamTypes team) { return static_cast<int>(team) + 1; }

std::size_t ArmyPresence::SideOf(TeamTypes team) {
  const auto value = static_cast<std::int64_t>(team);
  return value >= 0 && value < static_cast<std::int64_t>(SIDES) - 1 ? static_cast<std::size_t>(value) : SIDES - 1;
}

std::size_t ArmyPresence::SideOfGroup(int group) {
  return group >= 1 && group < static_cast<int>(SIDES) ? static_cast<std::size_t>(group - 1) : SIDES - 1;
}

bool ArmyPresence::MayHoldEnemyOf(TeamTypes team, const glm::vec3& center, float radius, platform::LayerMask bodies) {
  auto& physics = scene.System<platform::Physics>();
  const std::uint64_t version = physics.PlacementsVersion(bodies);
  if (!built || version != builtFrom || bodies != builtFor) Rebuild(bodies);
  // A body that overlaps the sphere has its box within reach; the margin covers the rounding of both tests.
  const float reach = radius * 1.0001f + 1e-4f;
  const platform::Bounds box{center - reach, center + reach};
  const auto withinReach = [&](int index) {
    const platform::Bounds& body = boxes[static_cast<std::size_t>(index)];
    const glm::vec3 nearest = glm::clamp(center, body.min, body.max);
    const glm::vec3 away = center - nearest;
    return glm::dot(away, away) <= reach * reach;
  };
  const std::size_t own = SideOf(team);
  for (std::size_t side = 0; side < SIDES; ++side) {
    // Units of the catch-all side may differ from each other, so it never counts as one's own.
    if (side == own && side != SIDES - 1) continue;
    if (sides[side].Any(box, withinReach)) return true;
  }
  return false;
}

void ArmyPresence::Rebuild(platform::LayerMask bodies) {
  auto& physics = scene.System<platform::Physics>();
  boxes.clear();
  for (auto& side : members) side.clear();
  physics.ForEachCollider(bodies, [&](platform::Collider&, const platform::Bounds& bounds, int group) {
    members[SideOfGroup(group)].push_back(static_cast<int>(boxes.size()));
    boxes.push_back(bounds);
  });
  for (std::size_t side = 0; side < SIDES; ++side) sides[side].Build(boxes, members[side], kCellSize);
  built = true;
  builtFrom = physics.PlacementsVersion(bodies);
  builtFor = bodies;
}
