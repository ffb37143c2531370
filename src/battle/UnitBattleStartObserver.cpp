/*
 * Follows the battle-start channel while enabled and, when a battle is announced, enables the
 * UnitManager on its own object unless that is missing or already running; OnDisable leaves with
 * the same pair that joined.
 */
#include "battle/UnitBattleStartObserver.h"

#include "battle/BattleStateStartSubject.h"
#include "battle/UnitManager.h"

using BattleState::Subjects::BattleStateStartSubject;

void UnitBattleStartObserver::OnCreate() { unitManager = GetComponent<UnitManager>(); }

void UnitBattleStartObserver::OnEnable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Join({this, &IBattleStart::OnBattleStart});
}

void UnitBattleStartObserver::OnDisable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Leave({this, &IBattleStart::OnBattleStart});
}

void UnitBattleStartObserver::OnBattleStart() {
  if (unitManager && !unitManager->IsEnabled()) unitManager->SetEnabled(true);
}
