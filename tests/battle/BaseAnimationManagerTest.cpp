/*
 * Checks how a unit's animation requests reach the animator's parameters. The Unit fixture builds
 * a template with a state machine and a manager, clones it and works on the clone's components, as
 * spawned units do. A state request is written to the "state" parameter only when it differs from
 * the last one, and a running frame then turns that parameter into the playing state. The two
 * speeds are handed on directly, without a frame.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/BaseAnimationManager.h"
#include "platform/Animator.h"
#include "platform/Scene.h"

using platform::AnimationClip;
using platform::Animator;
using platform::AnimatorController;
using platform::GameObject;
using platform::Scene;
using testing::ElementsAre;

namespace {

// Lies outside the states' numbers 0 to 3, so it cannot be mistaken for a real request.
constexpr int kUnwritten = -1;

std::shared_ptr<const AnimatorController> UnitAnimations() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddInteger("state");
  controller->AddFloat("attackSpeed", 1.0f);
  controller->AddFloat("movementSpeed", 1.0f);
  const char* names[] = {"Idle", "Run", "Attack", "Death"};
  // The position in the list is the value that selects the state: 0 Idle, 1 Run, 2 Attack, 3
  // Death. The order must match the numbers the manager writes for BaseAnimationStates.
  for (int state = 0; state < 4; ++state) {
    controller->AddState(names[state], std::make_shared<AnimationClip>(names[state], 1.0f, state != 3));
    controller->AddTransition("", names[state], {{"state", AnimatorController::ConditionMode::EQUALS, float(state)}});
  }
  return controller;
}

// The animation object of a unit template: its state machine and its controller, cloned into the scene.
struct Unit {
  // Declared first because the template below is created in it; members are initialised in the
  // order of their declaration.
  Scene scene;
  GameObject& original = scene.CreateTemplate("animation");
  GameObject* clone = nullptr;
  Animator* animator = nullptr;
  BaseAnimationManager* manager = nullptr;

  Unit() {
    original.AddComponent<Animator>(UnitAnimations());
    original.AddComponent<BaseAnimationManager>();
    // The components have to be on the template before this line, since the clone gets what the
    // template has. From here on, the pointers refer to the clone's own components.
    clone = &scene.Instantiate(original);
    animator = clone->GetComponent<Animator>();
    manager = clone->GetComponent<BaseAnimationManager>();
  }

  // The value the request wrote to "state", or kUnwritten.
  int Request(BaseAnimationStates state) {
    // The marker goes straight to the animator, past the manager, whose memory of the last request
    // stays as it was. If the manager then skips its write, the marker is what is read back.
    animator->SetInteger("state", kUnwritten);
    manager->SetNextAnimationState(state);
    return animator->GetInteger("state");
  }
};

TEST(BaseAnimationManager, WritesTheStateOnlyWhenTheRequestChanges) {
  Unit unit;
  EXPECT_EQ(unit.manager->animator.Get(), unit.animator);  // looked up on its own object at creation
  std::vector<int> written;
  // The manager starts out in IDLE, so even the first IDLE request writes nothing. Of the five
  // requests only the first RUN, value 1, and ATTACK, value 2, are changes.
  for (auto state : {BaseAnimationStates::IDLE, BaseAnimationStates::IDLE, BaseAnimationStates::RUN,
                     BaseAnimationStates::RUN, BaseAnimationStates::ATTACK}) {
    const int value = unit.Request(state);
    if (value != kUnwritten) written.push_back(value);
  }
  EXPECT_THAT(written, ElementsAre(1, 2));
  EXPECT_EQ(unit.manager->currentState, BaseAnimationStates::ATTACK);
}

TEST(BaseAnimationManager, TheStateMachinePlaysWhatTheUnitAsksFor) {
  Unit unit;
  unit.manager->SetNextAnimationState(BaseAnimationStates::RUN);
  // One frame is enough for the machine to follow the parameter. The second request goes from Run
  // straight to Death, with no state in between.
  unit.scene.RunFrame(0.02f);
  EXPECT_EQ(unit.animator->CurrentStateName(), "Run");
  unit.manager->SetNextAnimationState(BaseAnimationStates::DEATH);
  unit.scene.RunFrame(0.02f);
  EXPECT_EQ(unit.animator->CurrentStateName(), "Death");
}

TEST(BaseAnimationManager, HandsOnTheSpeedsAsTheirParameters) {
  struct Case {
    float movementSpeed;
    float parameter;
  };
  Unit unit;
  // Movement speed is divided by 200 on its way to the parameter: 5 gives 0.025 and 25 gives
  // 0.125. Two values show that it is a factor and not a fixed number.
  for (const Case& c : {Case{5.0f, 0.025f}, Case{25.0f, 0.125f}}) {
    unit.manager->SetMovementSpeed(c.movementSpeed);
    EXPECT_FLOAT_EQ(unit.animator->GetFloat("movementSpeed"), c.parameter);
  }
  // Attack speed is passed on unscaled and also kept in the manager's own field.
  unit.manager->SetAttackSpeed(1.05f);
  EXPECT_FLOAT_EQ(unit.animator->GetFloat("attackSpeed"), 1.05f);
  EXPECT_FLOAT_EQ(unit.manager->attackSpeed, 1.05f);
}

}  // namespace
