// A number that rises above a hit unit and fades: only seen, never read by the battle.
#pragma once

#include <glm/vec4.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

class DamageNumber final : public platform::Component {
 public:
  static constexpr float LIFETIME = 1.0f;  // seconds from the hit until the number is gone
  static constexpr float RISE = 0.8f;      // how far it rises in that time, in world units
  // Above the unit's health bar, however tall the unit (a rider's bar stands higher than a footman's).
  static constexpr float ABOVE_HEALTH_BAR = 0.35f;

  // Under the digits: dark under a light side colour, light under a dark one.
  static constexpr glm::vec4 DARK_PLATE{0.05f, 0.05f, 0.08f, 0.55f};
  static constexpr glm::vec4 LIGHT_PLATE{0.95f, 0.95f, 0.92f, 0.65f};

  platform::Ref<platform::Text> text;
  platform::Ref<platform::Image> plate;

  // Puts a number above `unit` in `color` (the attacker's side) unless the player turned damage numbers off.
  static void Show(platform::GameObject& unit, int damage, const glm::vec4& color);

  void OnUpdate() override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(text)(plate); }

 private:
  float age = 0.0f;
  float startHeight = 0.0f;
  glm::vec4 color{1.0f};
  float plateAlpha = 0.0f;
};
