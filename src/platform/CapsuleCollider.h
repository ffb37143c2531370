// A capsule-shaped collider standing along its object's local y axis, the body of a unit.
#pragma once

#include <glm/vec3.hpp>

#include "platform/Collider.h"

namespace platform {

class CapsuleCollider final : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included

  ColliderShape WorldShape() const override;
  Measures ShapeMeasures() const override { return {center.x, center.y, center.z, radius, height, 0.0f}; }
};

}  // namespace platform
