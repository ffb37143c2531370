// Small builders of interface elements for the layouts: anchored rectangles, filled boxes, labels and buttons.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/Button.h"
#include "platform/Layers.h"
#include "platform/ModelPicture.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace content {

struct Anchoring {
  glm::vec2 anchorMin;
  glm::vec2 anchorMax;
  glm::vec2 offsetMin;
  glm::vec2 offsetMax;

  // The fractions of the rectangle above, without offsets.
  static Anchoring Fractions(float minX, float minY, float maxX, float maxY) {
    return {{minX, minY}, {maxX, maxY}, {0.0f, 0.0f}, {0.0f, 0.0f}};
  }
  // Pinned to one point of the rectangle above: its centre `centre` units from that point, `size` units large.
  static Anchoring At(glm::vec2 anchor, glm::vec2 centre, glm::vec2 size) {
    return {anchor, anchor, centre - size * 0.5f, centre + size * 0.5f};
  }
};

class Widgets {
 public:
  // Sizes are laid out on a canvas whose short side has REFERENCE_SHORT_SIDE units; a phone's short side
  // counts SHORT_SIDE_DP density-independent points on the narrowest phones, so one point is three units.
  static constexpr float REFERENCE_SHORT_SIDE = 1080.0f;
  static constexpr float SHORT_SIDE_DP = 360.0f;
  static constexpr float TOUCH_TARGET_DP = 48.0f;
  // The least width and height of anything pressed, in canvas units.
  static constexpr float TOUCH = TOUCH_TARGET_DP * REFERENCE_SHORT_SIDE / SHORT_SIDE_DP;

  static constexpr float CORNER_RADIUS = 18.0f;

  static constexpr glm::vec4 CLEAR{0.0f};
  static constexpr glm::vec4 WHITE{1.0f};
  static const Anchoring STRETCH;

  Widgets() = delete;

  static platform::RectTransform::Placement PlacementOf(const Anchoring& at);
  // Where the element goes while the screen is wider than tall.
  static void InLandscape(platform::GameObject& element, const Anchoring& at);
  // Where it goes instead on a nearly square screen, such as a tablet's, upright and turned.
  static void InNearlySquare(platform::GameObject& element, const Anchoring& at);
  static void InNearlySquareLandscape(platform::GameObject& element, const Anchoring& at);

  static platform::GameObject& Element(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                       const Anchoring& at, int layer = platform::Layers::UI);
  // Rounded and framed, as panels and buttons are.
  static platform::GameObject& Box(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                   const Anchoring& at, const glm::vec4& color, int layer = platform::Layers::UI);
  // A round coin of the colour of its gold, drawn beside an amount; the pointer passes through it.
  static platform::GameObject& Coin(platform::Scene& scene, platform::GameObject* parent, const Anchoring& at,
                                    const glm::vec4& color, int layer = platform::Layers::UI);
  // A picture of the model over a pale rounded backdrop; the pointer passes through it.
  static platform::ModelPicture& Portrait(platform::Scene& scene, platform::GameObject* parent, const Anchoring& at,
                                          platform::GameObject* model, int layer = platform::Layers::UI);
  // Labels never take the pointer from the widget they sit on.
  static platform::Text& Label(platform::Scene& scene, const char* name, platform::GameObject* parent,
                               const Anchoring& at, const char* text, float size, int layer = platform::Layers::UI);
  static platform::Button& Button(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                  const Anchoring& at, const glm::vec4& color, int layer = platform::Layers::UI);
  // A button with its caption on it, in a child named "Label".
  static platform::Button& TextButton(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                      const Anchoring& at, const glm::vec4& color, const char* caption, float size,
                                      int layer = platform::Layers::UI);
  // A horizontal slider with a background, a fill up to the value and a handle on it; nobody listens to it yet. The
  // whole rectangle takes the thumb, the bar runs along its lower part and the caption, when given, above it.
  static platform::Slider& Slider(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                  const Anchoring& at, float minimum, float maximum, float value,
                                  const char* caption = nullptr);
};

}  // namespace content
