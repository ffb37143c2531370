#include "platform/ViewFacing.h"

#include <cstring>

#include "platform/GameObject.h"
#include "platform/Rotations.h"

namespace platform {

const glm::quat& ViewFacing::Facing(const GameObject& viewer) {
  const glm::quat rotation = viewer.Rotation();
  // Compared bit for bit: the facing is then exactly what the camera's own look would give.
  if (&viewer != camera || std::memcmp(&rotation, &cameraRotation, sizeof rotation) != 0) {
    camera = &viewer;
    cameraRotation = rotation;
    facing = Rotations::LookRotation(rotation * glm::vec3(0.0f, 0.0f, 1.0f));
  }
  return facing;
}

}  // namespace platform
