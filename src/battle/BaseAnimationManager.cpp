/*
 * Requests go down to the animator and its events come back up to the unit. SetNextAnimationState
 * stores a request and NormalCourotine passes it on, while the event handlers registered in the
 * constructor show the unit's damage object or let it shoot. OnCreate must have fetched the
 * animator before a speed or state is set.
 */
#include "battle/BaseAnimationManager.h"

#include "battle/UnitManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

constexpr float kStrikeSeconds = 0.3f;

}  // namespace

BaseAnimationManager::BaseAnimationManager() {
  // The names are matched as text, so each must stay spelled as the animation events spell it.
  AnswerEvent("AttackCourotine", &BaseAnimationManager::AttackCourotine);
  AnswerEvent("AttackArcher", &BaseAnimationManager::AttackArcher);
  AnswerEvent("OnDeathWarrior", &BaseAnimationManager::OnDeathWarrior);
}

void BaseAnimationManager::OnCreate() { animator = GetComponent<platform::Animator>(); }

void BaseAnimationManager::SetAttackSpeed(float speed) {
  animator->SetFloat("attackSpeed", speed);
  attackSpeed = speed;
}

// The parameter is a scaled value: a speed of 100 is written as 0.5.
void BaseAnimationManager::SetMovementSpeed(float movementSpeed) {
  animator->SetFloat("movementSpeed", movementSpeed / 200.0f);
}

void BaseAnimationManager::NormalCourotine() {
  // Both states begin as IDLE, so a first request for IDLE writes nothing; two requests for ATTACK
  // in a row write 2 once.
  if (currentState == nextState) return;
  currentState = nextState;
  animator->SetInteger("state", static_cast<int>(nextState));
}

void BaseAnimationManager::SetNextAnimationState(BaseAnimationStates state) {
  nextState = state;
  NormalCourotine();
}

void BaseAnimationManager::AttackCourotine() { StartRoutine(Strike()); }

// Shows the damage object for 0.3 seconds, then stays alive frame by frame until the animator's
// current state has played through once or the animator is gone.
platform::Routine BaseAnimationManager::Strike() {
  if (!unitManager || unitManager->health <= 0) co_return;
  unitManager->ShowDamageObject(true);
  co_await platform::WaitSeconds{kStrikeSeconds};
  // The unit may have died or vanished during the wait, so it is looked up again before use.
  if (unitManager && unitManager->health >= 1) unitManager->ShowDamageObject(false);
  while (animator && animator->CurrentStateNormalizedTime() < 1.0f) co_await platform::WaitFrame{};
}

void BaseAnimationManager::AttackArcher() {
  if (unitManager) unitManager->ShowAndCreateArrowObject();
}

void BaseAnimationManager::OnDeathWarrior() {
  if (!unitManager) return;
  if (unitManager->health >= 1) {
    unitManager->ShowDamageObject(false);
    GetScene().Destroy(*this);
  }
}
