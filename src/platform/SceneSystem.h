// An engine service that lives with one scene (physics, navigation, input, user interface) and
// takes its turn at fixed places in the frame.
#pragma once

#include "platform/GameTime.h"

namespace platform {

class Scene;

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;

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
