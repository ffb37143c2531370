#include "battle/DamageNumber.h"

#include <algorithm>
#include <string>

#include "battle/Billboard.h"
#include "platform/Canvas.h"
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
  const float offsets[] = {0.0f, -0.4f, 0.4f};
  platform::GameObject& object = scene.CreateObject("DamageNumber", &unit);
  object.localPosition = {offsets[shown % 3], START_HEIGHT, 0.0f};
  object.SetLayer(platform::Layers::UI);
  auto& canvas = object.AddComponent<platform::Canvas>();
  canvas.renderMode = platform::CanvasRenderMode::WORLD_SPACE;
  canvas.worldSize = {1.2f, 0.5f};
  object.AddComponent<platform::RectTransform>();
  auto& label = object.AddComponent<platform::Text>();
  label.text = std::to_string(damage);
  label.fontSize = 0.45f;
  label.color = color;
  label.raycastTarget = false;
  object.AddComponent<Billboard>();
  auto& number = object.AddComponent<DamageNumber>();
  number.text = label;
  number.color = color;
  scene.Destroy(object, LIFETIME);
}

void DamageNumber::OnUpdate() {
  age += GetScene().Time().deltaTime;
  const float done = std::min(age / LIFETIME, 1.0f);
  GetGameObject()->localPosition.y = START_HEIGHT + RISE * done;
  // Fully seen for the first half, then gone by the end.
  if (text) text->color.w = color.w * std::clamp(2.0f * (1.0f - done), 0.0f, 1.0f);
}
