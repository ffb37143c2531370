/*
 * Turns queued pointer events into the state of one frame. OnFrameBegin resets the per-frame
 * flags, then drains the queue until it has taken one press or release, or nothing is left. The
 * queries only read what that call stored, so their answers hold until the next one.
 */
#include "platform/Input.h"

#include <utility>

#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

namespace platform {

Input::Input(Scene& owner) : scene(owner) {}

void Input::QueuePointerDown(glm::vec2 at) { queue.push_back({Kind::DOWN, at}); }
void Input::QueuePointerMove(glm::vec2 at) { queue.push_back({Kind::MOVE, at}); }
void Input::QueuePointerUp(glm::vec2 at) { queue.push_back({Kind::UP, at}); }

std::deque<Input::Event> Input::TakeQueuedEvents() { return std::exchange(queue, {}); }

void Input::QueueEvents(const std::deque<Event>& events) { queue.insert(queue.end(), events.begin(), events.end()); }

void Input::OnFrameBegin(const GameTime&) {
  wentDown = false;
  wentUp = false;
  // Cleared a frame late: the frame of the release has held already false, yet IsPressReleasedOn
  // still needs the collider.
  if (!held) pressedCollider = nullptr;
  previousPosition = position;
  bool moved = false;
  while (!queue.empty()) {
    const Event event = queue.front();
    const bool press = event.kind == Kind::DOWN && !held;
    const bool release = event.kind == Kind::UP && held;
    // Returns before the pop, so the event stays queued for the next frame: a move to A then a
    // press at B gives one frame at A and the next at B.
    if ((press || release) && moved) return;
    queue.pop_front();
    position = event.position;
    moved = true;
    if (press) {
      held = wentDown = true;
      RaycastHit hit;
      const Camera* camera = Camera::Main(scene);
      const bool found = camera && scene.System<Physics>().Raycast(camera->ScreenPointToRay(position), hit);
      pressedCollider = found ? hit.collider : nullptr;
      return;
    }
    if (release) {
      held = false;
      wentUp = true;
      return;
    }
  }
}

Collider* Input::PressedCollider() const { return pressedCollider.Get(); }

bool Input::PressedOn(const GameObject& object) const {
  const Collider* collider = pressedCollider.Get();
  return collider && collider->GetGameObject() == &object;
}

bool Input::IsPressHeldOn(const GameObject& object) const { return held && PressedOn(object); }

bool Input::IsPressReleasedOn(const GameObject& object) const { return wentUp && PressedOn(object); }

}  // namespace platform
