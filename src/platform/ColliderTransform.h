// How a collider's object places it in the world: origin, unit axes and the scale along each axis.
#pragma once

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace platform {

struct ColliderTransform {
  glm::mat4 matrix{1.0f};
  glm::vec3 axes[3];
  glm::vec3 scale{1.0f};

  explicit ColliderTransform(const glm::mat4& localToWorld) : matrix(localToWorld) {
    for (int k = 0; k < 3; ++k) {
      const glm::vec3 column(localToWorld[k]);
      scale[k] = glm::length(column);
      axes[k] = scale[k] > 0.0f ? column / scale[k] : glm::vec3(k == 0, k == 1, k == 2);
    }
  }

  glm::vec3 Point(const glm::vec3& local) const { return glm::vec3(matrix * glm::vec4(local, 1.0f)); }
};

}  // namespace platform
