// A collider's solid in world space (box, sphere or capsule) with the exact tests the queries need.
#pragma once

#include <glm/vec3.hpp>

#include "platform/Bounds.h"
#include "platform/Ray.h"

namespace platform {

struct ColliderShape {
  enum class Kind { BOX, SPHERE, CAPSULE };

  Kind kind = Kind::SPHERE;
  // BOX: an oriented box around `center` with unit `axes` and half sizes along them.
  glm::vec3 center{0.0f};
  glm::vec3 axes[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
  glm::vec3 halfExtents{0.0f};
  // SPHERE: the point `a`; CAPSULE: the segment from `a` to `b`; both swollen by `radius`.
  glm::vec3 a{0.0f};
  glm::vec3 b{0.0f};
  float radius = 0.0f;

  static ColliderShape Box(const glm::vec3& center, const glm::vec3 (&axes)[3], const glm::vec3& halfExtents);
  static ColliderShape Sphere(const glm::vec3& center, float radius);
  static ColliderShape Capsule(const glm::vec3& a, const glm::vec3& b, float radius);

  Bounds WorldBounds() const;
  // Touching counts as overlapping.
  bool OverlapsSphere(const glm::vec3& sphereCenter, float sphereRadius) const;
  bool Overlaps(const ColliderShape& other) const;
  // Where the ray enters the solid within `maxDistance`; a ray that starts inside does not hit it.
  bool Raycast(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const;
};

}  // namespace platform
