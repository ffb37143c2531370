// Shows the bar of group commands while a battle is fought: its buttons select the player's units by kind, all or
// none, and a selected unit shows its health bar.
#pragma once

#include "battle/IBattleEnd.h"
#include "battle/IBattleStart.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class SelectionBarObserver final : public platform::Component,
                                   public BattleState::Interfaces::IBattleStart,
                                   public BattleState::Interfaces::IBattleEnd {
 public:
  platform::Ref<platform::GameObject> pnlSelectionBar;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBattleStart() override;
  void OnBattleEnd(bool isVictory) override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(pnlSelectionBar); }
};
