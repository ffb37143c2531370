// The turn that makes an object face the way a camera looks, worked out once for all the objects that ask
// (billboards) while the camera keeps its rotation. A scene that nobody sees (a battle fought without a window)
// says so, and its billboards are spared the turn.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/SceneSystem.h"

namespace platform {

class GameObject;

class ViewFacing final : public SceneSystem {
 public:
  // Whether anything draws the scene.
  bool viewed = true;

  explicit ViewFacing(Scene&) {}

  // Rotations::LookRotation(camera.Forward()) for the camera as it stands now.
  const glm::quat& Facing(const GameObject& camera);

 private:
  const GameObject* camera = nullptr;
  glm::quat cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat facing{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform
