// Marks an object that hurts on contact (a melee unit's damage object, an arrow) and names its attacker.
#pragma once

#include "platform/Component.h"

class UnitManager;

class DamageCube final : public platform::Component {
 public:
  platform::Ref<UnitManager> unitManager;

  void VisitReferences(platform::RefVisitor& visit) override { visit(unitManager); }
};
