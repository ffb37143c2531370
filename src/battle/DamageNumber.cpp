#include "battle/DamageNumber.h"

#include <algorithm>
#include <string>

#include "battle/Billboard.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Layers.h"
#include "platform/PlayerSettings.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

void DamageNumber::Show(platform::GameObject& unit, int damage, const glm::vec4& color) {
  if (!platform::PlayerSettings::Current().damageNumbers) return;
  platform::Scene& scene = unit.GetScene();
  // Hits that come fast stand side by side rather than one over the other.
  int shown = 0;
  for (const auto& child : unit.Children())
    if (child->name == "DamageNumber" && child->IsAlive()) ++shown;
  // A plate's width and a little more apart, so that two nines never read as ninety-nine.
  constexpr float kWidth = 0.6f;
  const float offsets[] = {0.0f, -1.1f * kWidth, 1.1f * kWidth};
  const platform::GameObject* bar = unit.Find("HealthBar");
  const float startHeight = (bar ? bar->localPosition.y : 0.0f) + ABOVE_HEALTH_BAR;
  platform::GameObject& object = scene.CreateObject("DamageNumber", &unit);
  object.localPosition = {offsets[shown % 3], startHeight, 0.0f};
  object.SetLayer(platform::Layers::UI);
  auto& canvas = object.AddComponent<platform::Canvas>();
  canvas.renderMode = platform::CanvasRenderMode::WORLD_SPACE;
  canvas.worldSize = {kWidth, 0.34f};
  object.AddComponent<platform::RectTransform>();
  // A plate under the digits keeps them readable over a body or a tile of the same colour.
  const float lightness = 0.2126f * color.x + 0.7152f * color.y + 0.0722f * color.z;
  auto& plate = object.AddComponent<platform::Image>();
  plate.color = lightness < 0.35f ? LIGHT_PLATE : DARK_PLATE;
  plate.raycastTarget = false;
  auto& label = object.AddComponent<platform::Text>();
  label.text = std::to_string(damage);
  label.fontSize = 0.34f;
  label.color = color;
  label.raycastTarget = false;
  object.AddComponent<Billboard>();
  auto& number = object.AddComponent<DamageNumber>();
  number.text = label;
  number.plate = plate;
  number.plateAlpha = plate.color.w;
  number.color = color;
  number.startHeight = startHeight;
  scene.Destroy(object, LIFETIME);
}

void DamageNumber::OnUpdate() {
  age += GetScene().Time().deltaTime;
  const float done = std::min(age / LIFETIME, 1.0f);
  GetGameObject()->localPosition.y = startHeight + RISE * done;
  // Fully seen for the first half, then gone by the end.
  const float seen = std::clamp(2.0f * (1.0f - done), 0.0f, 1.0f);
  if (text) text->color.w = color.w * seen;
  if (plate) plate->color.w = plateAlpha * seen;
}
