// What a pointer handler learns about the press, click or drag it receives.
#pragma once

#include <glm/vec2.hpp>

namespace platform {

struct PointerEvent {
  glm::vec2 position{0.0f};  // screen pixels, origin at the bottom left
  glm::vec2 delta{0.0f};     // movement since the previous drag event
};

}  // namespace platform
