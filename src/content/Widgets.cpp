/*
 * Builds interface elements as scene objects, each helper adding components to what a simpler one
 * made. Element gives an object its layer and rectangle, and Box puts a framed image on that;
 * coins, buttons and sliders start from Box, while labels and portraits start straight from
 * Element. The builders fill the rectangle's own anchors and offsets, and the In... functions then
 * store alternative placements on the same RectTransform, so they come after the element is built.
 */
#include "content/Widgets.h"

#include "content/ScreenColours.h"
#include "content/TypeScale.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"

namespace content {

const Anchoring Widgets::STRETCH = Anchoring::Fractions(0.0f, 0.0f, 1.0f, 1.0f);

platform::RectTransform::Placement Widgets::PlacementOf(const Anchoring& at) {
  return {at.anchorMin, at.anchorMax, at.offsetMin, at.offsetMax};
}

void Widgets::InLandscape(platform::GameObject& element, const Anchoring& at) {
  // The element must already carry a RectTransform, as everything made by Element does; the result
  // of GetComponent is used directly.
  element.GetComponent<platform::RectTransform>()->landscape = PlacementOf(at);
}

void Widgets::InNearlySquare(platform::GameObject& element, const Anchoring& at) {
  element.GetComponent<platform::RectTransform>()->nearlySquare = PlacementOf(at);
}

void Widgets::InNearlySquareLandscape(platform::GameObject& element, const Anchoring& at) {
  element.GetComponent<platform::RectTransform>()->nearlySquareLandscape = PlacementOf(at);
}

platform::GameObject& Widgets::Element(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                       const Anchoring& at, int layer) {
  platform::GameObject& object = scene.CreateObject(name, parent);
  object.SetLayer(layer);
  auto& rect = object.AddComponent<platform::RectTransform>();
  // Anchors are fractions of the parent and offsets are canvas units added to them. Anchoring::At
  // with size (200, 100) and centre (0, 0) gives offsets (-100, -50) and (100, 50), a fixed size;
  // with zero offsets the rectangle scales with its parent.
  rect.anchorMin = at.anchorMin;
  rect.anchorMax = at.anchorMax;
  rect.offsetMin = at.offsetMin;
  rect.offsetMax = at.offsetMax;
  return object;
}

platform::GameObject& Widgets::Box(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                   const Anchoring& at, const glm::vec4& color, int layer) {
  platform::GameObject& object = Element(scene, name, parent, at, layer);
  auto& image = object.AddComponent<platform::Image>();
  image.color = color;
  image.cornerRadius = CORNER_RADIUS;
  image.framed = true;
  return object;
}

platform::GameObject& Widgets::Coin(platform::Scene& scene, platform::GameObject* parent, const Anchoring& at,
                                    const glm::vec4& color, int layer) {
  platform::GameObject& coin = Box(scene, "Coin", parent, at, color, layer);
  auto& image = *coin.GetComponent<platform::Image>();
  // Round: the radius is clamped to half the smaller side.
  image.cornerRadius = 1000.0f;
  image.raycastTarget = false;
  // The face covers the middle 56% of the coin each way, leaving the brighter rim round it. A
  // colour channel of 0.5 becomes 0.36 here, and the face is opaque whatever alpha the coin's
  // colour has.
  platform::GameObject& face = Box(scene, "Face", &coin, Anchoring::Fractions(0.22f, 0.22f, 0.78f, 0.78f),
                                   glm::vec4(glm::vec3(color) * 0.72f, 1.0f), layer);
  auto& faceImage = *face.GetComponent<platform::Image>();
  faceImage.cornerRadius = 1000.0f;
  faceImage.framed = false;
  faceImage.raycastTarget = false;
  return coin;
}

platform::ModelPicture& Widgets::Portrait(platform::Scene& scene, platform::GameObject* parent, const Anchoring& at,
                                          platform::GameObject* model, int layer) {
  auto& picture = Element(scene, "Portrait", parent, at, layer).AddComponent<platform::ModelPicture>();
  picture.model = model;
  picture.backdrop = ScreenColours::PORTRAIT_BACK;
  picture.cornerRadius = CORNER_RADIUS * 0.6f;
  return picture;
}

platform::Text& Widgets::Label(platform::Scene& scene, const char* name, platform::GameObject* parent,
                               const Anchoring& at, const char* text, float size, int layer) {
  platform::GameObject& object = Element(scene, name, parent, at, layer);
  auto& label = object.AddComponent<platform::Text>();
  label.text = text;
  label.fontSize = size;
  label.color = WHITE;
  label.outlined = true;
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
  // The layer is handed on because Element sets it on each object separately; the caption has to
  // be given the button's layer explicitly.
  Label(scene, "Label", button.GetGameObject(), STRETCH, caption, size, layer);
  return button;
}

platform::Slider& Widgets::Slider(platform::Scene& scene, const char* name, platform::GameObject* parent,
                                  const Anchoring& at, float minimum, float maximum, float value, const char* caption) {
  // Clear, but it takes the pointer over the whole rectangle, not only over the bar.
  platform::GameObject& object = Box(scene, name, parent, at, CLEAR);
  // On a slider 100 units high, a caption takes the upper 50 and the bar runs from 14 to 42;
  // without one the bar is centred, from 38 to 62.
  const float barTop = caption ? 0.42f : 0.62f;
  const float barBottom = caption ? 0.14f : 0.38f;
  if (caption)
    Label(scene, "Caption", &object, Anchoring::Fractions(0.0f, 0.5f, 1.0f, 1.0f), caption, TypeScale::CAPTION);
  Box(scene, "Background", &object, Anchoring::Fractions(0.0f, barBottom, 1.0f, barTop), ScreenColours::SLIDER_BACK);
  platform::GameObject& fill =
      Box(scene, "Fill", &object, Anchoring::Fractions(0.0f, barBottom, 1.0f, barTop), ScreenColours::SLIDER_FILL);
  // Both x anchors are 0, so the offsets alone make the handle 44 units wide, while its height is
  // the bar's plus 22 units at either end.
  platform::GameObject& handle =
      Box(scene, "Handle", &object, {{0.0f, barBottom}, {0.0f, barTop}, {-22.0f, -22.0f}, {22.0f, 22.0f}}, WHITE);
  auto& slider = object.AddComponent<platform::Slider>();
  slider.fillRect = fill.GetComponent<platform::RectTransform>();
  slider.handleRect = handle.GetComponent<platform::RectTransform>();
  // The range is set before the value, so the value is applied against the caller's limits rather
  // than those the slider starts with.
  slider.SetMaxValue(maximum);
  slider.SetMinValue(minimum);
  slider.SetValue(value);
  return slider;
}

}  // namespace content
