// What a canvas draws and the pointer can hit: the rectangle of the element's RectTransform, in a colour.
#pragma once

#include <glm/vec4.hpp>

#include "platform/Component.h"

namespace platform {

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  // Whether the event system's ray cast finds this element; off for decoration the pointer should pass through.
  bool raycastTarget = true;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
};

}  // namespace platform
