// A box handed to the navigation mesh build: walkable ground to stand on, or an obstacle to cut out.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

class BoxCollider;

struct NavigationBox {
  glm::vec3 center{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 size{1.0f};

  // The collider's box where its object stands in the world.
  static NavigationBox Of(const BoxCollider& collider);
};

}  // namespace platform
