/*
 * Builds the capsule's world-space solid from its local size and its object's matrix, afresh on
 * each call.
 */
#include "platform/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/ColliderTransform.h"
#include "platform/GameObject.h"

namespace platform {

ColliderShape CapsuleCollider::WorldShape() const {
  const ColliderTransform transform(GetGameObject()->LocalToWorld());
  // The wider side scale wins, keeping the capsule round: scale (2, 1, 1) turns the defaults into
  // a sphere of radius 1.
  const float worldRadius = std::abs(radius) * std::max(transform.scale.x, transform.scale.z);
  // A capsule shorter than its width is a sphere.
  const float halfSegment = std::max(0.0f, std::abs(height) * 0.5f * transform.scale.y - worldRadius);
  const glm::vec3 middle = transform.Point(center);
  return ColliderShape::Capsule(middle - transform.axes[1] * halfSegment, middle + transform.axes[1] * halfSegment,
                                worldRadius);
}

}  // namespace platform
