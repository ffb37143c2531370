// Turns the touch of an attacker's damage object or arrow into a hit on its own unit.
#pragma once

#include <glm/vec4.hpp>

#include "platform/Component.h"

class UnitManager;

class TakeDamage final : public platform::Component {
 public:
  platform::Ref<UnitManager> unitManager;
  glm::vec4 attackerColor{1.0f};  // of the other side: the colour its damage numbers show in

  void OnCreate() override;
  void OnTriggerBegin(platform::Collider& other) override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(unitManager); }
};
