// An axis-aligned rectangle in screen pixels or canvas units, origin at the bottom left.
#pragma once

#include <glm/vec2.hpp>

namespace platform {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included, so that a point on the border of two touching rectangles hits both.
  bool Contains(glm::vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

}  // namespace platform
