// Pans the camera over the ground while the pointer drags on its object: the point of the ground under the finger
// stays under it, and the pan stops where the board's middle would leave the view the board is framed in. A double
// tap brings the framed view back, as does every new planning phase; a slider may set its height.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

class BoardFraming;

class CameraMovement final : public platform::Component {
 public:
  // Two taps closer in time than this, and close together, bring the framed view back.
  static constexpr float DOUBLE_TAP_SECONDS = 0.35f;
  // How far apart the two taps may be, as a share of the screen's shorter side.
  static constexpr float DOUBLE_TAP_REACH = 0.08f;

  platform::Ref<platform::GameObject> cameraPos;
  // Where the board is framed on the screen, and its middle.
  platform::Ref<BoardFraming> framing;
  glm::vec2 firstMousePosition{0.0f};  // the pointer at the previous drag event
  glm::vec2 lastMousePosition{0.0f};   // the pointer at the current drag event

  CameraMovement();

  // Kept as named; nothing in the game calls it yet.
  void OnSliderValueChanged(float sliderValue);

  void OnBeginDrag(const platform::PointerEvent& event);
  void OnDrag(const platform::PointerEvent& event) override;
  void OnEndDrag(const platform::PointerEvent& event);
  void OnDragBegin(const platform::PointerEvent& event) override { OnBeginDrag(event); }
  void OnDragEnd(const platform::PointerEvent& event) override { OnEndDrag(event); }
  void OnPointerClick(const platform::PointerEvent& event) override;
  void OnUpdate() override;

  // Moves the camera over the ground by `offset` (y is ignored), as far as the framed view lets the board's middle go.
  void PanBy(glm::vec3 offset);
  // Takes back the pans since the last reset and returns them; none when something else has moved the camera since
  // (a flight, a landing), which leaves no pan to take back.
  glm::vec3 CentreView();

  void VisitReferences(platform::RefVisitor& visit) override { visit(cameraPos)(framing); }

 private:
  bool IsMovingAUnit() const;
  // The point of the plane at `height` that the screen point shows; false where the ray never comes down to it.
  bool GroundPoint(glm::vec2 screenPoint, float height, glm::vec3& point) const;
  // `offset` shortened where it would take the board's middle out of the framed view.
  glm::vec3 Bounded(glm::vec3 offset) const;

  glm::vec3 panned{0.0f};    // since the last reset
  glm::vec3 pannedTo{0.0f};  // where the camera stood after the last pan
  bool dragging = false;
  double clock = 0.0;  // real seconds
  double lastTapTime = -1.0e9;
  glm::vec2 lastTapPosition{0.0f};
};
