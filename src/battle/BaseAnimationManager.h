// A unit's animation controller: writes the unit's animation requests and speeds as parameters of
// the animation state machine on its own scene object, and receives that machine's animation events.
#pragma once

#include "battle/BaseAnimationStates.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class UnitManager;

class BaseAnimationManager final : public platform::Component {
 public:
  platform::Ref<UnitManager> unitManager;
  platform::Ref<platform::Animator> animator;
  BaseAnimationStates currentState = BaseAnimationStates::IDLE;
  BaseAnimationStates nextState = BaseAnimationStates::IDLE;
  float attackSpeed = 1.0f;

  BaseAnimationManager();
  BaseAnimationManager(const BaseAnimationManager&) = default;

  void OnCreate() override;
  void VisitReferences(platform::RefVisitor& visit) override { visit(unitManager)(animator); }

  void SetAttackSpeed(float speed);
  void SetMovementSpeed(float movementSpeed);
  // Writes "state" only when the request differs from the value last written: one change per change of state.
  void NormalCourotine();
  void SetNextAnimationState(BaseAnimationStates state);

  // Animation events of the attack and death clips.
  void AttackCourotine();
  void AttackArcher();
  void OnDeathWarrior();

 private:
  platform::Routine Strike();
};
