// The position of a scene object as the collect effect counts it: a widget's centre in its canvas (screen pixels
// on a screen canvas), any other object's world position. So coins fly between widgets whatever the screen size.
#pragma once

#include <glm/vec3.hpp>

#include "platform/GameObject.h"

class CanvasPosition {
 public:
  CanvasPosition() = delete;

  // A widget's z is 0.
  static glm::vec3 Get(const platform::GameObject& object);
  // A widget keeps its size and anchors; only its offsets move.
  static void Set(platform::GameObject& object, const glm::vec3& position);
};
