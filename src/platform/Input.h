// The one pointer of the game (the mouse, or the first finger on a phone). The window and the scripted runner feed
// it through the same queue, and the game reads only what this service reports, so it cannot tell them apart.
#pragma once

#include <deque>
#include <glm/vec2.hpp>

#include "platform/Ref.h"
#include "platform/SceneSystem.h"

namespace platform {

class Collider;
class GameObject;

class Input : public SceneSystem {
 public:
  explicit Input(Scene& scene);

  // Positions in screen pixels, origin at the bottom left. Events wait in a queue until the start of the next
  // frame. A press or a release is a frame of its own, taken at its own position: the moves queued before it are
  // taken in a frame before, those after it in a frame after. So whatever looks under the pointer in the frame of a
  // press sees where the press happened, and every change is seen by the game for a whole frame, however many
  // events a slow frame gathers. A press while pressed, or a release while released, only moves the pointer.
  void QueuePointerDown(glm::vec2 position);
  void QueuePointerMove(glm::vec2 position);
  void QueuePointerUp(glm::vec2 position);

  bool PointerWentDown() const { return wentDown; }  // in this frame
  bool PointerHeld() const { return held; }
  bool PointerWentUp() const { return wentUp; }  // in this frame
  glm::vec2 PointerPosition() const { return position; }
  glm::vec2 PointerDelta() const { return position - previousPosition; }  // in this frame
  // Events queued that a coming frame will take.
  bool HasQueuedEvents() const { return !queue.empty(); }

  enum class Kind { DOWN, MOVE, UP };
  struct Event {
    Kind kind;
    glm::vec2 position;
  };
  // The events no frame has taken yet, leaving none: what a scene loaded anew must still hear.
  std::deque<Event> TakeQueuedEvents();
  void QueueEvents(const std::deque<Event>& events);

  // Presses on scene objects: the collider that an unlimited ray cast from the main camera against the default
  // layers hit when the current press began (user-interface elements do not block it). Kept while the press is
  // held and in the frame of its release; null when the press began over no collider or the collider went.
  Collider* PressedCollider() const;
  // Every frame while a press that began on one of the object's colliders is held, the frame it began included.
  bool IsPressHeldOn(const GameObject& object) const;
  // The frame in which such a press is released, wherever the pointer is then.
  bool IsPressReleasedOn(const GameObject& object) const;

  ServiceOrder Order() const override { return ServiceOrder::INPUT; }
  void OnFrameBegin(const GameTime& time) override;

 private:
  bool PressedOn(const GameObject& object) const;

  Scene& scene;
  std::deque<Event> queue;
  Ref<Collider> pressedCollider;
  glm::vec2 position{0.0f};
  glm::vec2 previousPosition{0.0f};
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;
};

}  // namespace platform
