// An engine service that lives with one scene (physics, navigation, input, user interface) and
// takes its turn at fixed places in the frame.
#pragma once

#include "platform/GameTime.h"

namespace platform {

class Scene;

// The services' places in the frame, in the order they take each turn, however they were first asked for:
//   frame begin:   INPUT reads this frame's pointer, then EVENT_SYSTEM routes it to the user interface;
//   fixed steps:   after the components' fixed step, PHYSICS reports the trigger contacts it began;
//   first-run steps of the components;
//   before update: PHYSICS brings the colliders to their objects, then NAVIGATION moves the crowd's agents;
//   per-frame steps, routines, after-frame steps, end-of-frame routines and deferred destruction.
// Services that take no turn (audio, time control) say LAST.
enum class ServiceOrder { INPUT, EVENT_SYSTEM, PHYSICS, NAVIGATION, LAST };

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;

  // Fixed for the type; services of the same place run in the order they were first asked for.
  virtual ServiceOrder Order() const { return ServiceOrder::LAST; }

  // Before anything else in the frame: input and what follows from it.
  virtual void OnFrameBegin(const GameTime&) {}
  // After the fixed steps of the components, once per fixed step: trigger contacts.
  virtual void OnAfterFixedStep(const GameTime&) {}
  // Between the first-run steps and the per-frame steps: agents that move on their own.
  virtual void OnBeforeUpdate(const GameTime&) {}

 protected:
  SceneSystem() = default;
  SceneSystem(const SceneSystem&) = delete;
  SceneSystem& operator=(const SceneSystem&) = delete;
};

}  // namespace platform
