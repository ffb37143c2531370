// Routes the pointer to user-interface elements: ray-casts every element under it (topmost first) and hands
// pointer-down, click and drag begin, drag and end to the first object that takes them, the element hit or an
// object above it. Reads the pointer only from Input.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/PointerEvent.h"
#include "platform/Ref.h"
#include "platform/SceneSystem.h"

namespace platform {

class Canvas;
class GameObject;
class Input;

struct UiRaycastResult {
  GameObject* gameObject = nullptr;
  float distance = 0.0f;  // along the main camera's ray; 0 on a screen canvas
};

class EventSystem : public SceneSystem {
 public:
  // How far a press must move before it becomes a drag, in pixels.
  static constexpr float DRAG_THRESHOLD = 10.0f;

  explicit EventSystem(Scene& scene);

  // Every hit-testable element under the screen point, topmost first: screen canvases above world canvases, higher
  // sorting orders above lower ones, and within a canvas later elements in hierarchy order above earlier ones.
  // Allocates nothing once its buffers have grown to the scene's size.
  void RaycastAll(glm::vec2 screenPoint, std::vector<UiRaycastResult>& results);

  // The object that takes the click of the press now held; null without one. Buttons look pressed meanwhile.
  GameObject* PressTarget() const { return pressed ? clickTarget.Get() : nullptr; }

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  ServiceOrder Order() const override { return ServiceOrder::EVENT_SYSTEM; }
  void OnFrameBegin(const GameTime& time) override;

 private:
  void Press(glm::vec2 position);
  void Move(glm::vec2 position);
  void Release(glm::vec2 position);
  GameObject* TopmostHit(glm::vec2 position);

  Input& input;
  std::vector<Canvas*> canvases;     // in order of enabling
  std::vector<const Canvas*> order;  // reused by every ray cast
  std::vector<UiRaycastResult> canvasHits;
  std::vector<UiRaycastResult> hits;
  Ref<GameObject> clickTarget;
  Ref<GameObject> dragTarget;
  bool pressed = false;
  bool dragging = false;
  glm::vec2 pressPosition{0.0f};
  glm::vec2 dragPosition{0.0f};
};

}  // namespace platform
