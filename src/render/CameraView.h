// The main camera's matrices for one frame, in the scene's convention: the camera looks along its +z with +y up
// and +x right, so a screen point and its ray agree with platform::Camera.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace platform {
class Camera;
}

namespace render {

struct CameraView {
  glm::mat4 viewProjection{1.0f};
  // Turns (x, y, 1), x and y from -1 to 1 across the screen, into the direction of the ray through that point.
  glm::mat3 rayBasis{1.0f};
  glm::vec3 position{0.0f};

  static CameraView Of(const platform::Camera& camera, int width, int height);
};

}  // namespace render
