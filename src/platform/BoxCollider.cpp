/*
 * Carries the box's local centre and size into the world through its object's transform.
 */
#include "platform/BoxCollider.h"

#include <glm/common.hpp>

#include "platform/ColliderTransform.h"
#include "platform/GameObject.h"

namespace platform {

glm::vec3 BoxCollider::BoxSize() const {
  return glm::abs(size) * ColliderTransform(GetGameObject()->LocalToWorld()).scale;
}

ColliderShape BoxCollider::WorldShape() const {
  const ColliderTransform transform(GetGameObject()->LocalToWorld());
  // Half extents: size 2 at scale 3 gives 3. A negative size counts as positive.
  return ColliderShape::Box(transform.Point(center), transform.axes, glm::abs(size) * transform.scale * 0.5f);
}

}  // namespace platform
