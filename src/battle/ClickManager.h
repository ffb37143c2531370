// The player's hand on the battlefield: dragging the board pans the camera, the zoom slider sets its height, and
// the selection commands go on to the grid placement manager.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "core/UnitTypes.h"
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/EventSystem.h"
#include "platform/Slider.h"

class GridPlacementManager;

class ClickManager final : public platform::Component {
 public:
  static constexpr float MIN_CAMERA_HEIGHT = 5.0f;
  static constexpr float MAX_CAMERA_HEIGHT = 50.0f;

  platform::Ref<platform::Camera> cam;
  int cameraMovementSpeed = 15;  // panning gain, per second
  float camHeight = 0.0f;        // taken from the camera at creation, then from the zoom slider
  platform::Ref<platform::Slider> zoomSlider;
  platform::Ref<GridPlacementManager> gridPlacementManager;
  glm::vec3 draggingFirstPosition{0.0f};  // the board point grabbed by the press
  glm::vec3 draggingLastPosition{0.0f};   // the board point under the pointer in this frame of the drag
  bool isClickedOnUi = false;             // a press that touched the "UI" layer is still held
  bool isDown2 = false;                   // nothing reads it

  // Answers ResetUnitSelection and AllUnitSeletion by name.
  ClickManager();

  void OnCreate() override;
  // Draws the grabbed board point back under the pointer, a share of the way each frame.
  void OnUpdate() override;

  void SelectWarriors(UnitTypes type);
  void ResetUnitSelection();
  void AllUnitSeletion();
  // Kept as named; nothing in the game calls it yet.
  void CheckUnitSeletion(const glm::vec3& point);

  // Whether the pointer is over a user-interface element on the layer "UI", which keeps it from the board.
  bool IsPointerOverUIElement();
  static bool IsPointerOverUIElement(const std::vector<platform::UiRaycastResult>& results);
  // Every user-interface element under the pointer, topmost first; valid until the next call.
  const std::vector<platform::UiRaycastResult>& GetEventSystemRaycastResults();

  void VisitReferences(platform::RefVisitor& visit) override { visit(cam)(zoomSlider)(gridPlacementManager); }

 private:
  void OnZoomSliderValueChanged(float value);

  std::vector<platform::UiRaycastResult> uiHits;  // kept between frames: every frame asks, and must not allocate
};
