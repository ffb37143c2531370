// Small builders of interface elements for the layouts: anchored rectangles, filled boxes, labels and buttons.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/Button.h"
#include "platform/Layers.h"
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
};

class Widgets {
 public:
  static constexpr glm::vec4 CLEAR{0.0f};
  static constexpr glm::vec4 WHITE{1.0f};
  static const Anchoring STRETCH;

  Widgets() = delete;

  static platform::GameObject& Element(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                       const Anchoring& at, int layer = platform::Layers::UI);
  static platform::GameObject& Box(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                   const Anchoring& at, const glm::vec4& color, int layer = platform::Layers::UI);
  // Labels never take the pointer from the widget they sit on.
  static platform::Text& Label(platform::Scene& scene, const char* name, platform::GameObject* parent,
                               const Anchoring& at, const char* text, float size, int layer = platform::Layers::UI);
  static platform::Button& Button(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                  const Anchoring& at, const glm::vec4& color, int layer = platform::Layers::UI);
  // A button with its caption on it, in a child named "Label".
  static platform::Button& TextButton(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                      const Anchoring& at, const glm::vec4& color, const char* caption, float size,
                                      int layer = platform::Layers::UI);
  // A horizontal slider with a background, a fill up to the value and a handle on it; nobody listens to it yet.
  static platform::Slider& Slider(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                  const Anchoring& at, float minimum, float maximum, float value);
};

}  // namespace content
