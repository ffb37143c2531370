/*
 * Two depth-first walks over the scene's object tree that stop at the first hit: one names what
 * keeps the scene moving, the other looks for a looping clip near the main camera's view. Both
 * skip an inactive object together with its children, and both judge an animator by the clip of
 * its current state. Nothing is stored between calls, so an answer holds only for the moment of
 * asking.
 */
#include "platform/SceneMotion.h"

#include <glm/geometric.hpp>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/MotionSource.h"
#include "platform/NavigationAgent.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace platform {

namespace {

// A walking agent slower than this has arrived; crowds leave a tiny drift behind.
constexpr float kStillSpeed = 0.01f;

// How far beyond the screen's edges, as a share of its size, an animated object still counts as shown: its
// children may reach into view.
constexpr float kViewMargin = 0.25f;

// A clip that holds one pose throughout, as a camera resting in its zone does, changes nothing while it plays.
bool ChangesOverTime(const AnimationClip& clip) {
  if (!clip.Events().empty()) return true;
  // A curve with a single key is constant. Two keys count as change even when their values are
  // equal, because only the number of keys is looked at.
  for (const auto& curve : clip.Curves())
    if (curve.times.size() > 1) return true;
  return false;
}

// Null when there is no controller, the state's name is not found or the state has no clip, so
// callers test the result first.
const AnimationClip* CurrentClip(const Animator& animator) {
  if (!animator.controller) return nullptr;
  const int state = animator.controller->FindState(animator.CurrentStateName());
  if (state < 0) return nullptr;
  return animator.controller->States()[static_cast<std::size_t>(state)].clip.get();
}

// Normalized time reaches 1 at the clip's end: a one-shot at 0.4 still counts, one at 1.0 does
// not. At speed 0 it is frozen and would otherwise keep the scene awake for good.
bool PlaysOneShot(const Animator& animator) {
  const AnimationClip* clip = CurrentClip(animator);
  return clip && !clip->loop && ChangesOverTime(*clip) && animator.speed != 0.0f &&
         animator.CurrentStateNormalizedTime() < 1.0f;
}

bool Shows(const Camera& camera, const GameObject& object) {
  const glm::vec3 at = camera.WorldToScreenPoint(object.Position());
  const auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
  // The depth test comes with the others because a point behind the camera can still project
  // inside the screen. At a width of 1080 the margin is 270, so x may lie between -270 and 1350.
  return at.z > 0.0f && at.x > -kViewMargin * width && at.x < (1.0f + kViewMargin) * width &&
         at.y > -kViewMargin * height && at.y < (1.0f + kViewMargin) * height;
}

bool LoopsInView(const Camera& camera, const GameObject& object) {
  if (!object.ActiveSelf()) return false;
  for (const auto& component : object.Components()) {
    const auto* animator = dynamic_cast<const Animator*>(component.get());
    if (!animator || !animator->IsActiveAndEnabled() || animator->speed == 0.0f) continue;
    const AnimationClip* clip = CurrentClip(*animator);
    if (clip && clip->loop && ChangesOverTime(*clip) && Shows(camera, object)) return true;
  }
  // Children are searched even when this object is out of view, since each is tested at its own
  // position.
  for (const auto& child : object.Children())
    if (LoopsInView(camera, *child)) return true;
  return false;
}

std::string ComponentMotion(const Component& component) {
  if (const auto* source = dynamic_cast<const MotionSource*>(&component); source && source->InMotion())
    return component.GetGameObject()->name;
  if (const auto* animator = dynamic_cast<const Animator*>(&component); animator && PlaysOneShot(*animator))
    return "animation of " + component.GetGameObject()->name;
  if (const auto* agent = dynamic_cast<const NavigationAgent*>(&component);
      agent && glm::length(agent->Velocity()) > kStillSpeed)
    return "agent " + component.GetGameObject()->name;
  return {};
}

std::string ObjectMotion(const GameObject& object) {
  if (!object.ActiveSelf()) return {};
  for (const auto& component : object.Components()) {
    if (!component || !component->IsActiveAndEnabled()) continue;
    if (std::string moving = ComponentMotion(*component); !moving.empty()) return moving;
  }
  for (const auto& child : object.Children())
    if (std::string moving = ObjectMotion(*child); !moving.empty()) return moving;
  return {};
}

}  // namespace

std::string SceneMotion::WhatMoves(Scene& scene) {
  const Input& input = scene.System<Input>();
  // The pointer and the routines are asked before the tree, which spares the walk while either is
  // busy.
  if (input.PointerHeld() || input.PointerWentUp() || input.HasQueuedEvents()) return "pointer";
  if (input.PointerDelta() != glm::vec2(0.0f)) return "pointer moved";
  if (scene.Routines().Count() > 0) return "routines";
  for (const auto& root : scene.Roots())
    if (std::string moving = ObjectMotion(*root); !moving.empty()) return moving;
  return {};
}

}  // namespace platform

namespace platform {

bool SceneMotion::AnimatesInView(Scene& scene) {
  const Camera* camera = Camera::Main(scene);
  if (!camera) return false;
  for (const auto& root : scene.Roots())
    if (LoopsInView(*camera, *root)) return true;
  return false;
}

}  // namespace platform
