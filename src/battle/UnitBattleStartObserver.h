// Wakes its unit when the battle starts.
#pragma once

#include "battle/IBattleStart.h"
#include "platform/Component.h"

class UnitManager;

class UnitBattleStartObserver final : public platform::Component, public BattleState::Interfaces::IBattleStart {
 public:
  platform::Ref<UnitManager> unitManager;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBattleStart() override;

  // unitManager is the one reference held here; another Ref member added to this class would have
  // to join this call to be visited too.
  void VisitReferences(platform::RefVisitor& visit) override { visit(unitManager); }
};
