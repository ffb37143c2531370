// Rotation arithmetic in the scene's convention: an object looks along its local +z with +y up and +x right, and
// Euler angles (degrees) turn about z, then x, then y, so a yaw of 90 looks along +x and a positive pitch looks down.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

class Rotations {
 public:
  Rotations() = delete;

  // The rotation that looks along `forward` with its up as close to `up` as it can be; a zero `forward` gives no
  // rotation, and a `forward` along `up` keeps the up of the world's +z instead.
  static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
  static glm::quat Euler(const glm::vec3& degrees);
  // Each angle in [0, 360).
  static glm::vec3 EulerAngles(const glm::quat& rotation);
};

}  // namespace platform
