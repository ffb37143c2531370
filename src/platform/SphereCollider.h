// A sphere-shaped collider; its radius grows with the largest scale of its object.
#pragma once

#include <glm/vec3.hpp>

#include "platform/Collider.h"

namespace platform {

class SphereCollider final : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  ColliderShape WorldShape() const override;
  Measures ShapeMeasures() const override { return {center.x, center.y, center.z, radius, 0.0f, 0.0f}; }
};

}  // namespace platform
