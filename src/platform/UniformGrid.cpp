/*
 * Lays the cells out in one flat array, where offsets[c] and offsets[c + 1] bound the items of
 * cell c. One pass counts and a second places, so both must use the same cell ranges and skip the
 * same oversized boxes.
 */
#include "platform/UniformGrid.h"

#include <glm/common.hpp>

namespace platform {

void UniformGrid::CellRange(const Bounds& box, int& x0, int& z0, int& x1, int& z1) const {
  x0 = CellIndex(box.min.x, extent.min.x, columns);
  x1 = CellIndex(box.max.x, extent.min.x, columns);
  z0 = CellIndex(box.min.z, extent.min.z, rows);
  z1 = CellIndex(box.max.z, extent.min.z, rows);
}

void UniformGrid::Build(const std::vector<Bounds>& boxes, const std::vector<int>& members, float cellSize) {
  oversized.clear();
  items.clear();
  cellCount = 0;
  columns = rows = 0;
  // The cell count stays 0, which queries test before they read any offsets.
  if (members.empty()) return;
  const auto box = [&](std::size_t member) -> const Bounds& {
    return boxes[static_cast<std::size_t>(members[member])];
  };
  extent = box(0);
  for (std::size_t m = 1; m < members.size(); ++m) {
    extent.min = glm::min(extent.min, box(m).min);
    extent.max = glm::max(extent.max, box(m).max);
  }
  const float width = extent.max.x - extent.min.x;
  const float depth = extent.max.z - extent.min.z;
  // Cells grow to respect the axis limit: a width of 1000 needs at least 1000 / 256, about 3.9.
  // The last term keeps the divisor above zero when all boxes share one point.
  cell = std::max({cellSize, width / MAX_CELLS_PER_AXIS, depth / MAX_CELLS_PER_AXIS, 1e-3f});
  columns = std::max(1, static_cast<int>(std::ceil(width / cell)));
  rows = std::max(1, static_cast<int>(std::ceil(depth / cell)));
  cellCount = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);

  // Counting sort: count per cell, turn counts into starts, then place.
  offsets.assign(cellCount + 1, 0);
  isOversized.assign(members.size(), 0);
  for (std::size_t m = 0; m < members.size(); ++m) {
    int x0, z0, x1, z1;
    CellRange(box(m), x0, z0, x1, z1);
    // A box over 8 by 8 cells is still placed; 9 by 8 is set apart.
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > MAX_CELLS_PER_BOX) {
      isOversized[m] = 1;
      oversized.push_back({box(m), members[m]});
      continue;
    }
    // Counting one slot ahead lets the running sum yield starts: counts 2, 0, 3 become 0, 2, 2, 5.
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) ++offsets[Cell(x, z) + 1];
  }
  for (std::size_t c = 0; c < cellCount; ++c) offsets[c + 1] += offsets[c];
  items.resize(offsets[cellCount]);
  // Placing advances this copy, so the starts stay intact.
  cursor.assign(offsets.begin(), offsets.end() - 1);
  for (std::size_t m = 0; m < members.size(); ++m) {
    if (isOversized[m]) continue;
    int x0, z0, x1, z1;
    CellRange(box(m), x0, z0, x1, z1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) items[cursor[Cell(x, z)]++] = {box(m), members[m]};
  }
}

}  // namespace platform
