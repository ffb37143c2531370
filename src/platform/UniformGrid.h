// The broad phase of the physics queries: boxes sorted into square cells of the ground plane (x, z).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Ray.h"

namespace platform {

class UniformGrid {
 public:
  // Sorts the boxes named by `members` (indices into `boxes`) into cells; memory is kept for the next
  // build. Boxes that would cover too many cells are kept apart and offered to every query.
  void Build(const std::vector<Bounds>& boxes, const std::vector<int>& members, float cellSize);

  // A box in a cell: its index into the built boxes, with a copy of the box so that queries read the
  // cell's boxes one after another.
  struct Item {
    Bounds box;
    int index;
  };

  // The indices (into the built boxes) of the boxes that intersect the box; an index may come more than once.
  template <class Visit>
  void Query(const Bounds& box, const Visit& visit) const {
    Search(box, [&](int index) {
      visit(index);
      return false;
    });
  }
  // Whether any built box intersects the box and passes `accept(index)`.
  template <class Accept>
  bool Any(const Bounds& box, const Accept& accept) const {
    return Search(box, accept);
  }
  // The cells the ray crosses in order, each with the ray distance where it enters the cell:
  // `visitCell(first, last, enterDistance)` with a range of items returns false to stop.
  template <class VisitCell>
  void Traverse(const Ray& ray, float maxDistance, const VisitCell& visitCell) const;

  const std::vector<Item>& Oversized() const { return oversized; }
  const Bounds& Extent() const { return extent; }
  bool Empty() const { return cellCount == 0; }

 private:
  static constexpr int MAX_CELLS_PER_AXIS = 256;
  static constexpr int MAX_CELLS_PER_BOX = 64;

  // Offers the boxes that intersect the box until `found` answers true; whether it did.
  template <class Found>
  bool Search(const Bounds& box, const Found& found) const;
  void CellRange(const Bounds& box, int& x0, int& z0, int& x1, int& z1) const;
  // Clamped in floating point first: far or infinite coordinates must not overflow the conversion.
  int CellIndex(float coordinate, float origin, int count) const {
    const float index = std::floor((coordinate - origin) / cell);
    return index <= 0.0f ? 0 : index >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(index);
  }
  const Item* CellBegin(int x, int z) const { return items.data() + offsets[Cell(x, z)]; }
  const Item* CellEnd(int x, int z) const { return items.data() + offsets[Cell(x, z) + 1]; }
  std::size_t Cell(int x, int z) const { return static_cast<std::size_t>(z) * columns + static_cast<std::size_t>(x); }

  Bounds extent;
  float cell = 1.0f;
  int columns = 0;
  int rows = 0;
  std::size_t cellCount = 0;
  std::vector<std::uint32_t> offsets;  // cellCount + 1 starts into `items`
  std::vector<std::uint32_t> cursor;   // per cell, while placing
  std::vector<Item> items;
  std::vector<Item> oversized;
  std::vector<std::uint8_t> isOversized;  // per member
};

template <class Found>
bool UniformGrid::Search(const Bounds& box, const Found& found) const {
  for (const Item& item : oversized)
    if (item.box.Intersects(box) && found(item.index)) return true;
  if (cellCount == 0 || box.max.x < extent.min.x || box.min.x > extent.max.x || box.max.z < extent.min.z ||
      box.min.z > extent.max.z)
    return false;
  int x0, z0, x1, z1;
  CellRange(box, x0, z0, x1, z1);
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x)
      for (const Item *item = CellBegin(x, z), *end = CellEnd(x, z); item != end; ++item)
        if (item->box.Intersects(box) && found(item->index)) return true;
  return false;
}

template <class VisitCell>
void UniformGrid::Traverse(const Ray& ray, float maxDistance, const VisitCell& visitCell) const {
  if (cellCount == 0) return;
  // Clip the ray to the grid's extent, so an unlimited ray has an end.
  float enter = 0.0f;
  float leave = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis];
    const float direction = ray.direction[axis];
    if (std::abs(direction) < 1e-12f) {
      if (origin < extent.min[axis] || origin > extent.max[axis]) return;
      continue;
    }
    float t0 = (extent.min[axis] - origin) / direction;
    float t1 = (extent.max[axis] - origin) / direction;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return;
  }
  const glm::vec3 start = ray.At(enter);
  int x = CellIndex(start.x, extent.min.x, columns);
  int z = CellIndex(start.z, extent.min.z, rows);
  // Distances along the ray to the next cell border on x and z, and between borders.
  const auto setUp = [&](float direction, float origin, float gridOrigin, int index, int& step, float& next,
                         float& delta) {
    if (std::abs(direction) < 1e-12f) {
      step = 0;
      next = delta = std::numeric_limits<float>::infinity();
      return;
    }
    step = direction > 0.0f ? 1 : -1;
    const float border = gridOrigin + static_cast<float>(index + (step > 0 ? 1 : 0)) * cell;
    next = (border - origin) / direction;
    delta = cell / std::abs(direction);
  };
  int stepX, stepZ;
  float nextX, nextZ, deltaX, deltaZ;
  setUp(ray.direction.x, ray.origin.x, extent.min.x, x, stepX, nextX, deltaX);
  setUp(ray.direction.z, ray.origin.z, extent.min.z, z, stepZ, nextZ, deltaZ);
  float cellEnter = enter;
  while (true) {
    if (!visitCell(CellBegin(x, z), CellEnd(x, z), cellEnter)) return;
    if (nextX < nextZ) {
      if (nextX > leave) return;
      x += stepX;
      cellEnter = nextX;
      nextX += deltaX;
    } else {
      if (nextZ > leave) return;
      z += stepZ;
      cellEnter = nextZ;
      nextZ += deltaZ;
    }
    if (x < 0 || x >= columns || z < 0 || z >= rows) return;
  }
}

}  // namespace platform
