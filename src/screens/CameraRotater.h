// Turns the camera on a circle around the pivot it sits on, keeping the camera's height, driven by a slider.
#pragma once

#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

class CameraRotater final : public platform::Component {
 public:
  static constexpr float BASE_POINT_HEIGHT = -0.8f;

  platform::Ref<platform::GameObject> cam;
  float distance = 0.0f;
  glm::vec3 basePoint{0.0f};

  void OnStart() override;
  // 0 puts the camera on the pivot's +z side; growing values turn it from +z towards -x.
  void ChangeCameraPosition(float value);

  void VisitReferences(platform::RefVisitor& visit) override { visit(cam); }
};
