// A half-line in world space, for ray casts from the camera and between objects.
#pragma once

#include <glm/vec3.hpp>

namespace platform {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  glm::vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
