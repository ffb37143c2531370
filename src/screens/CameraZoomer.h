// Sets the camera's field of view, from the zoom slider, and back to the default when a battle ends.
#pragma once

#include "platform/Camera.h"
#include "platform/Component.h"

class CameraZoomer final : public platform::Component {
 public:
  static constexpr float DEFAULT_FIELD_OF_VIEW = 60.0f;

  platform::Ref<platform::Camera> cam;

  void ChangeCameraZoom(float value);
  void ChangeCameraZoomToDefault();

  void VisitReferences(platform::RefVisitor& visit) override { visit(cam); }
};
