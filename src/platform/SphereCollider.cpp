/*
 * Places the centre in world space and scales the radius by the largest axis: 0.5 under scale (1,
 * 3, 2) becomes 1.5.
 */
#include "platform/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/ColliderTransform.h"
#include "platform/GameObject.h"

namespace platform {

ColliderShape SphereCollider::WorldShape() const {
  const ColliderTransform transform(GetGameObject()->LocalToWorld());
  const float largest = std::max({transform.scale.x, transform.scale.y, transform.scale.z});
  return ColliderShape::Sphere(transform.Point(center), std::abs(radius) * largest);
}

}  // namespace platform
