#include "content/Widgets.h"

#include "platform/Image.h"
#include "platform/RectTransform.h"

namespace content {

const Anchoring Widgets::STRETCH = Anchoring::Fractions(0.0f, 0.0f, 1.0f, 1.0f);

namespace {

const glm::vec4 kSliderBack(0.2f, 0.2f, 0.2f, 0.8f);
const glm::vec4 kSliderFill(0.85f, 0.75f, 0.35f, 1.0f);

}  // namespace

void Widgets::InLandscape(platform::GameObject& element, const Anchoring& at) {
  element.GetComponent<platform::RectTransform>()->landscape =
      platform::RectTransform::Placement{at.anchorMin, at.anchorMax, at.offsetMin, at.offsetMax};
}

platform::GameObject& Widgets::Element(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                       const Anchoring& at, int layer) {
  platform::GameObject& object = scene.CreateObject(name, parent);
  object.SetLayer(layer);
  auto& rect = object.AddComponent<platform::RectTransform>();
  rect.anchorMin = at.anchorMin;
  rect.anchorMax = at.anchorMax;
  rect.offsetMin = at.offsetMin;
  rect.offsetMax = at.offsetMax;
  return object;
}

platform::GameObject& Widgets::Box(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                   const Anchoring& at, const glm::vec4& color, int layer) {
  platform::GameObject& object = Element(scene, name, parent, at, layer);
  object.AddComponent<platform::Image>().color = color;
  return object;
}

platform::Text& Widgets::Label(platform::Scene& scene, const char* name, platform::GameObject* parent,
                               const Anchoring& at, const char* text, float size, int layer) {
  platform::GameObject& object = Element(scene, name, parent, at, layer);
  auto& label = object.AddComponent<platform::Text>();
  label.text = text;
  label.fontSize = size;
  label.color = WHITE;
  label.raycastTarget = false;
  return label;
}

platform::Button& Widgets::Button(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                  const Anchoring& at, const glm::vec4& color, int layer) {
  return Box(scene, name, parent, at, color, layer).AddComponent<platform::Button>();
}

platform::Button& Widgets::TextButton(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                      const Anchoring& at, const glm::vec4& color, const char* caption, float size,
                                      int layer) {
  platform::Button& button = Button(scene, name, parent, at, color, layer);
  Label(scene, "Label", button.GetGameObject(), STRETCH, caption, size, layer);
  return button;
}

platform::Slider& Widgets::Slider(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                  const Anchoring& at, float minimum, float maximum, float value, const char* caption) {
  // Clear, but it takes the pointer over the whole rectangle, not only over the bar.
  platform::GameObject& object = Box(scene, name, parent, at, CLEAR);
  const float barTop = caption ? 0.42f : 0.62f;
  const float barBottom = caption ? 0.14f : 0.38f;
  if (caption) Label(scene, "Caption", &object, Anchoring::Fractions(0.0f, 0.5f, 1.0f, 1.0f), caption, 36.0f);
  Box(scene, "Background", &object, Anchoring::Fractions(0.0f, barBottom, 1.0f, barTop), kSliderBack);
  platform::GameObject& fill =
      Box(scene, "Fill", &object, Anchoring::Fractions(0.0f, barBottom, 1.0f, barTop), kSliderFill);
  platform::GameObject& handle =
      Box(scene, "Handle", &object, {{0.0f, barBottom}, {0.0f, barTop}, {-22.0f, -22.0f}, {22.0f, 22.0f}}, WHITE);
  auto& slider = object.AddComponent<platform::Slider>();
  slider.fillRect = fill.GetComponent<platform::RectTransform>();
  slider.handleRect = handle.GetComponent<platform::RectTransform>();
  slider.SetMaxValue(maximum);
  slider.SetMinValue(minimum);
  slider.SetValue(value);
  return slider;
}

}  // namespace content
