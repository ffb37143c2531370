// Turns the touch of an attacker's damage object or arrow into a hit on its own unit.
#pragma once

#include "platform/Component.h"

class UnitManager;

class TakeDamage final : public platform::Component {
 public:
  platform::Ref<UnitManager> unitManager;

  void OnCreate() override;
  void OnTriggerBegin(platform::Collider& other) override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(unitManager); }
};
