// What a ray cast found: the collider, where the ray entered it and how far along the ray.
#pragma once

#include <glm/vec3.hpp>

namespace platform {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

}  // namespace platform
