#include "content/Widgets.h"

#include "platform/Image.h"
#include "platform/RectTransform.h"

namespace content {

const Anchoring Widgets::STRETCH = Anchoring::Fractions(0.0f, 0.0f, 1.0f, 1.0f);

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

}  // namespace content
