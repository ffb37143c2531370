// Pans the camera over the ground while the pointer drags on its object: each drag event moves it one step of
// fixed length in the drag's direction, turned by the camera's yaw; a slider may set its height.
#pragma once

#include <glm/vec2.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

class CameraMovement final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> cameraPos;
  float movementSpeed = 10.0f;  // world units per second
  glm::vec2 firstMousePosition{0.0f};
  glm::vec2 lastMousePosition{0.0f};
  glm::vec2 deltaNormalized{0.0f};
  float camAngle = 0.0f;  // degrees

  CameraMovement();

  void OnCreate() override;
  // Kept as named; nothing in the game calls it yet.
  void OnSliderValueChanged(float sliderValue);
  // Counter-clockwise by `degrees`.
  static glm::vec2 Rotate(glm::vec2 v, float degrees);

  void OnBeginDrag(const platform::PointerEvent& event);
  void OnDrag(const platform::PointerEvent& event) override;
  void OnEndDrag(const platform::PointerEvent& event);
  void OnDragBegin(const platform::PointerEvent& event) override { OnBeginDrag(event); }
  void OnDragEnd(const platform::PointerEvent& event) override { OnEndDrag(event); }

  void VisitReferences(platform::RefVisitor& visit) override { visit(cameraPos); }

 private:
  bool IsMovingAUnit() const;
};
