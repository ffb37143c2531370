/*
 * Steps a battle from PLANNING through PLAY to END and back. StartBattle enters PLAY, and each
 * update then counts the children of both army containers. The update after one is found empty
 * sends the result to the observers and returns to PLANNING.
 */
#include "battle/BattleStateController.h"

#include "battle/DamageTally.h"
#include "platform/Scene.h"

namespace BattleState {

void BattleStateController::OnCreate() {
  battleStateStartSubject = GetComponent<Subjects::BattleStateStartSubject>();
  battleStateEndSubject = GetComponent<Subjects::BattleStateEndSubject>();
  allyUnits = deskManager->AllyArmy();
  enemyUnits = deskManager->EnemyArmy();
}

void BattleStateController::OnUpdate() {
  if (battleState == BattleStates::END)
    EndBattle();
  else if (battleState == BattleStates::PLAY)
    CheckBattleIsEnd();
}

void BattleStateController::StartBattle() {
  // However long the player planned, the battle meets the physics steps on the same beat.
  GetScene().RestartFixedSteps();
  battleState = BattleStates::PLAY;
  // Emptied before the observers hear of the start, so the tally holds this battle's blows alone.
  DamageTally::Of(GetScene()).Clear();
  battleStateStartSubject->NotifyObservers();
}

void BattleStateController::CheckBattleIsEnd() {
  if (allyUnits->ChildCount() == 0 || enemyUnits->ChildCount() == 0) battleState = BattleStates::END;
}

void BattleStateController::EndBattle() {
  // If both containers are empty by now, the battle counts as a defeat.
  battleStateEndSubject->isVictory = allyUnits->ChildCount() > 0;
  battleStateEndSubject->NotifyObservers();
  battleState = BattleStates::PLANNING;
}

void BattleStateController::VisitReferences(platform::RefVisitor& visit) {
  visit(battleStateStartSubject)(battleStateEndSubject)(deskManager)(allyUnits)(enemyUnits);
}

}  // namespace BattleState
