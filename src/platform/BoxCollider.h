// A box-shaped collider, centred in its object's local space.
#pragma once

#include <glm/vec3.hpp>

#include "platform/Collider.h"

namespace platform {

class BoxCollider final : public Collider {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  // The box's size in the world: `size` scaled by the object and its parents.
  glm::vec3 BoxSize() const;
  ColliderShape WorldShape() const override;
  Measures ShapeMeasures() const override { return {center.x, center.y, center.z, size.x, size.y, size.z}; }
};

}  // namespace platform
