#include "platform/Rotations.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

namespace platform {

namespace {

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // A tiny negative angle rounds up to 360 when wrapped.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat Rotations::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  constexpr float kTiny = 1e-12f;
  if (glm::dot(forward, forward) < kTiny) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 z = glm::normalize(forward);
  glm::vec3 x = glm::cross(up, z);
  if (glm::dot(x, x) < kTiny) x = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), z);
  if (glm::dot(x, x) < kTiny) x = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), z);
  x = glm::normalize(x);
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat Rotations::Euler(const glm::vec3& degrees) {
  const glm::vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, glm::vec3(0.0f, 1.0f, 0.0f)) *
         glm::angleAxis(radians.x, glm::vec3(1.0f, 0.0f, 0.0f)) *
         glm::angleAxis(radians.z, glm::vec3(0.0f, 0.0f, 1.0f));
}

glm::vec3 Rotations::EulerAngles(const glm::quat& rotation) {
  // Columns of yaw * pitch * roll: the forward column gives yaw and pitch, the y row of the others the roll.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw;
  float roll;
  if (std::abs(sinPitch) > 0.99999f) {
    // Looking straight up or down, yaw and roll turn about the same axis: put it all into yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0.0f;
  } else {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  }
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

}  // namespace platform
