// What a pointer handler learns about the press, click or drag it receives.
#pragma once

#include <glm/vec2.hpp>

namespace platform {

struct PointerEvent {
  glm::vec2 position{0.0f};  // screen pixels, origin at the bottom left
  glm::vec2 delta{0.0f};     // movement since the previous drag event
};

// The pointer hooks a component takes (Component::TakePointerEvents): the event system hands an event to the
// first object under the pointer, or above it, that has a component taking it. DRAG stands for begin, drag and end.
enum class PointerHook : unsigned { DOWN = 1u << 0, CLICK = 1u << 1, DRAG = 1u << 2 };

}  // namespace platform
