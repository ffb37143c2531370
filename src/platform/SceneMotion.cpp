#include "platform/SceneMotion.h"

#include <glm/geometric.hpp>

#include "platform/Animator.h"
#include "platform/Input.h"
#include "platform/MotionSource.h"
#include "platform/NavigationAgent.h"
#include "platform/Scene.h"

namespace platform {

namespace {

// A walking agent slower than this has arrived; crowds leave a tiny drift behind.
constexpr float kStillSpeed = 0.01f;

// A clip that holds one pose throughout, as a camera resting in its zone does, changes nothing while it plays.
bool ChangesOverTime(const AnimationClip& clip) {
  if (!clip.Events().empty()) return true;
  for (const auto& curve : clip.Curves())
    if (curve.times.size() > 1) return true;
  return false;
}

bool PlaysOneShot(const Animator& animator) {
  if (!animator.controller) return false;
  const int state = animator.controller->FindState(animator.CurrentStateName());
  if (state < 0) return false;
  const auto& clip = animator.controller->States()[static_cast<std::size_t>(state)].clip;
  return clip && !clip->loop && ChangesOverTime(*clip) && animator.speed != 0.0f && animator.CurrentStateNormalizedTime() < 1.0f;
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
  if (input.PointerHeld() || input.PointerWentUp() || input.HasQueuedEvents()) return "pointer";
  if (input.PointerDelta() != glm::vec2(0.0f)) return "pointer moved";
  if (scene.Routines().Count() > 0) return "routines";
  for (const auto& root : scene.Roots())
    if (std::string moving = ObjectMotion(*root); !moving.empty()) return moving;
  return {};
}

}  // namespace platform
