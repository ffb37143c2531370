// A number that rises above a hit unit and fades: only seen, never read by the battle.
#pragma once

#include <glm/vec4.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

class DamageNumber final : public platform::Component {
 public:
  static constexpr float LIFETIME = 1.0f;      // seconds from the hit until the number is gone
  static constexpr float RISE = 0.8f;          // how far it rises in that time, in world units
  static constexpr float START_HEIGHT = 2.1f;  // above the unit's feet, clear of its health bar

  platform::Ref<platform::Text> text;

  // Puts a number above `unit` in `color` (the attacker's side) unless the player turned damage numbers off.
  static void Show(platform::GameObject& unit, int damage, const glm::vec4& color);

  void OnUpdate() override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(text); }

 private:
  float age = 0.0f;
  glm::vec4 color{1.0f};
};
