// A camera on a scene object: it looks along the object's forward; rays through screen points start on its near plane.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Ray.h"

namespace platform {

class Camera final : public Component {
 public:
  static constexpr float DEFAULT_FIELD_OF_VIEW = 60.0f;

  float fieldOfView = DEFAULT_FIELD_OF_VIEW;  // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  // How the view is fitted to the screen, over what the field of view gives: its extents are multiplied by scale
  // (below 1 a closer look), and its centre moves by shift, in halves of the screen's width and height, as a lens
  // shifted across the sensor moves the picture without turning the camera.
  struct Frame {
    float scale = 1.0f;
    glm::vec2 shift{0.0f};
  };
  Frame frame;

  // The camera of the first active scene object tagged "MainCamera"; null when there is none.
  static Camera* Main(const Scene& scene);

  // Screen points in pixels of the current screen, origin at the bottom left.
  Ray ScreenPointToRay(glm::vec2 screenPoint) const;
  // x and y in screen pixels, z the distance in front of the camera along its forward (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
};

}  // namespace platform
