// The rectangle of a user-interface element, anchored in the rectangle of the element above it: anchors are
// fractions of that rectangle's size, offsets are canvas units (pixels on a screen canvas) added to the anchored
// corners. With anchors (0, 0) and (1, 1) and zero offsets an element covers its parent exactly.
#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "platform/Component.h"
#include "platform/Rect.h"

namespace platform {

class Canvas;

class RectTransform final : public Component {
 public:
  struct Placement {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 offsetMin{0.0f};
    glm::vec2 offsetMax{0.0f};
    // Mirrored left to right in the parent's rectangle.
    Placement MirroredX() const;
  };

  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  // Canvas units, scaled by the canvas's scale factor.
  glm::vec2 offsetMin{0.0f};  // from the anchored bottom-left corner
  glm::vec2 offsetMax{0.0f};  // from the anchored top-right corner
  // Where the element goes instead while its screen canvas is wider than tall: a layout for an upright phone
  // seldom fits a turned one.
  std::optional<Placement> landscape;
  // Where it goes instead on a nearly square screen (see Canvas), upright or turned; without one, where it goes on a
  // phone the same way up.
  std::optional<Placement> nearlySquare;
  std::optional<Placement> nearlySquareLandscape;

  // In the units of its canvas. A canvas's own element is the canvas's rectangle; an element with no rectangle
  // above it anchors in an empty one at the origin.
  Rect CanvasRect() const;
  // The nearest canvas on this object or above it; null when it is on none.
  Canvas* GetCanvas() const;
  // The placement that the canvas's screen chooses.
  Placement Current(const Canvas* canvas) const;
  // The element's own placement, the one its screen uses when no other applies, and a move of it.
  Placement Own() const { return {anchorMin, anchorMax, offsetMin, offsetMax}; }
  void Place(const Placement& placement);
};

}  // namespace platform
