#include "battle/ArmyPresence.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/Collider.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

namespace {
// The map denies what lies a cell or two beyond reach; the bodies in the grid's cells around a unit
// settle the rest.
constexpr float kMapCellSize = 1.0f;
constexpr float kGridCellSize = 4.0f;
constexpr int kMaxCellsPerAxis = 256;
constexpr std::uint8_t kFar = 255;
}  // namespace

int ArmyPresence::QueryGroupOf(TeamTypes team) { return static_cast<int>(team) + 1; }

std::size_t ArmyPresence::SideOf(TeamTypes team) {
  const auto value = static_cast<std::int64_t>(team);
  return value >= 0 && value < static_cast<std::int64_t>(SIDES) - 1 ? static_cast<std::size_t>(value) : SIDES - 1;
}

std::size_t ArmyPresence::SideOfGroup(int group) {
  return group >= 1 && group < static_cast<int>(SIDES) ? static_cast<std::size_t>(group - 1) : SIDES - 1;
}

// Clamped in floating point first: far coordinates must not overflow the conversion.
int ArmyPresence::Column(float x) const {
  return static_cast<int>(std::clamp(std::floor((x - extent.min.x) / cell), 0.0f, static_cast<float>(columns - 1)));
}

int ArmyPresence::Row(float z) const {
  return static_cast<int>(std::clamp(std::floor((z - extent.min.z) / cell), 0.0f, static_cast<float>(rows - 1)));
}

bool ArmyPresence::MayHoldEnemyOf(TeamTypes team, const glm::vec3& center, float radius, platform::LayerMask bodies) {
  const std::uint64_t version = scene.System<platform::Physics>().PlacementsVersion(bodies);
  if (!built || version != builtFrom || bodies != builtFor) Rebuild(bodies);
  if (boxes.empty()) return false;
  // A body that overlaps the sphere has its box within reach; the margin covers the rounding of both tests.
  const float reach = radius * 1.0001f + 1e-4f;
  const std::size_t own = SideOf(team);
  return MapAllows(own, center, reach) && AnyWithinReach(own, center, reach);
}

bool ArmyPresence::MapAllows(std::size_t side, const glm::vec3& center, float reach) {
  const glm::vec3 nearest = glm::clamp(center, extent.min, extent.max);
  const float outside = std::max(std::abs(center.x - nearest.x), std::abs(center.z - nearest.z));
  if (outside > reach) return false;
  // Beyond the bodies' extent the map says nothing.
  if (outside > 0.0f) return true;
  const std::uint8_t away = EnemiesOf(side)[static_cast<std::size_t>(Row(center.z) * columns + Column(center.x))];
  // Points k cells apart on either axis are more than k - 1 cells apart on the ground, and farther in space.
  return away == 0 || static_cast<float>(away - 1) * cell * (1.0f - 1e-4f) <= reach;
}

bool ArmyPresence::AnyWithinReach(std::size_t own, const glm::vec3& center, float reach) const {
  const platform::Bounds box{center - reach, center + reach};
  const auto withinReach = [&](int index) {
    const platform::Bounds& body = boxes[static_cast<std::size_t>(index)];
    const glm::vec3 away = center - glm::clamp(center, body.min, body.max);
    return glm::dot(away, away) <= reach * reach;
  };
  for (std::size_t side = 0; side < SIDES; ++side) {
    // Units of the catch-all side may differ from each other, so it never counts as one's own.
    if (side == own && side != SIDES - 1) continue;
    if (grids[side].Any(box, withinReach)) return true;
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
  for (std::size_t side = 0; side < SIDES; ++side) grids[side].Build(boxes, members[side], kGridCellSize);
  if (!boxes.empty()) {
    extent = boxes.front();
    for (const platform::Bounds& box : boxes) {
      extent.min = glm::min(extent.min, box.min);
      extent.max = glm::max(extent.max, box.max);
    }
    const float width = extent.max.x - extent.min.x;
    const float depth = extent.max.z - extent.min.z;
    cell = std::max({kMapCellSize, width / kMaxCellsPerAxis, depth / kMaxCellsPerAxis});
    columns = std::max(1, static_cast<int>(std::ceil(width / cell)));
    rows = std::max(1, static_cast<int>(std::ceil(depth / cell)));
  }
  mapped.fill(false);
  built = true;
  builtFrom = physics.PlacementsVersion(bodies);
  builtFor = bodies;
}

const ArmyPresence::DistanceMap& ArmyPresence::EnemiesOf(std::size_t side) {
  DistanceMap& map = maps[side];
  if (mapped[side]) return map;
  map.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), kFar);
  for (std::size_t other = 0; other < SIDES; ++other) {
    if (other == side && side != SIDES - 1) continue;
    for (int index : members[other]) {
      const platform::Bounds& box = boxes[static_cast<std::size_t>(index)];
      for (int z = Row(box.min.z), z1 = Row(box.max.z); z <= z1; ++z)
        for (int x = Column(box.min.x), x1 = Column(box.max.x); x <= x1; ++x)
          map[static_cast<std::size_t>(z * columns + x)] = 0;
    }
  }
  // Two sweeps, each taking the four neighbours already swept, give every cell its king's-move distance.
  const auto relax = [&](int x, int z, int dx, int dz) {
    const int nx = x + dx;
    const int nz = z + dz;
    if (nx < 0 || nx >= columns || nz < 0 || nz >= rows) return;
    std::uint8_t& here = map[static_cast<std::size_t>(z * columns + x)];
    const std::uint8_t there = map[static_cast<std::size_t>(nz * columns + nx)];
    if (there < kFar && there + 1 < here) here = static_cast<std::uint8_t>(there + 1);
  };
  for (int z = 0; z < rows; ++z)
    for (int x = 0; x < columns; ++x) {
      relax(x, z, -1, 0);
      relax(x, z, -1, -1);
      relax(x, z, 0, -1);
      relax(x, z, 1, -1);
    }
  for (int z = rows - 1; z >= 0; --z)
    for (int x = columns - 1; x >= 0; --x) {
      relax(x, z, 1, 0);
      relax(x, z, 1, 1);
      relax(x, z, 0, 1);
      relax(x, z, -1, 1);
    }
  mapped[side] = true;
  return map;
}
