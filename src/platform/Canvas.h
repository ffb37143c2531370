// The root of a user-interface layout: on the screen (pixels, origin at the bottom left) or in the world (a
// rectangle in its object's local x-y plane, such as a health bar above a unit). The event system ray-casts the
// elements of every enabled canvas.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Rect.h"

namespace platform {

enum class CanvasRenderMode { SCREEN_SPACE, WORLD_SPACE };

class Canvas final : public Component {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::SCREEN_SPACE;
  // Among screen canvases, a higher order lies on top; with equal orders the one enabled later does.
  int sortingOrder = 0;
  // WORLD_SPACE: the size in the object's local units, centred on the object.
  glm::vec2 worldSize{1.0f};
  // SCREEN_SPACE: when above 0, offsets and font sizes are laid out for a screen whose short side has this many
  // pixels and scaled with the screen's short side, so a layout keeps its proportions on small and large screens.
  float referenceShortSide = 0.0f;

  // What offsets and font sizes are multiplied by: 1 unless the canvas scales with the screen.
  float ScaleFactor() const;
  // A screen canvas on a screen wider than tall.
  bool IsLandscape() const;
  // A screen canvas whose long side is under NEARLY_SQUARE_ASPECT times its short side, as on a tablet of 4:3: such
  // a screen has much less room along its long side than a phone's.
  static constexpr float NEARLY_SQUARE_ASPECT = 1.5f;
  bool IsNearlySquare() const;

  // The whole screen for a screen canvas, else the centred world rectangle.
  Rect PixelRect() const;
  // Where the screen point lies on the canvas: false when it misses the canvas's plane (or no main camera sees
  // it); `distance` is how far along the main camera's ray the point lies, 0 on a screen canvas.
  [[nodiscard]] bool ScreenToCanvasPoint(glm::vec2 screenPoint, glm::vec2& canvasPoint, float& distance) const;
  // False for a world canvas that no main camera sees.
  [[nodiscard]] bool CanvasToScreenPoint(glm::vec2 canvasPoint, glm::vec2& screenPoint) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
