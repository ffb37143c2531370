/*
 * Multiplies the turn in on the right, which makes it act about the object's own axis; isReverse
 * flips its sign.
 */
#include "battle/Rotater.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/GameObject.h"

void Rotater::OnFixedUpdate() {
  platform::GameObject& self = *GetGameObject();
  const float degrees = isReverse ? -1.0f : 1.0f;
  self.localRotation = self.localRotation * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}
