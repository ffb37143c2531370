#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Scene.h"

using platform::AnimationClip;
using platform::Animator;
using platform::AnimatorController;
using platform::GameObject;
using platform::Scene;
using testing::ElementsAre;
using testing::IsEmpty;
using Mode = AnimatorController::ConditionMode;

namespace {

// Answers the events "A", "B" and "C" by writing down their names with its label.
class EventLog : public platform::Component {
 public:
  EventLog(std::vector<std::string>* journal, std::string label) : journal(journal), label(std::move(label)) {
    AnswerEvent("A", &EventLog::OnA);
    AnswerEvent("B", &EventLog::OnB);
    AnswerEvent("C", &EventLog::OnC);
  }
  std::vector<std::string>* journal;
  std::string label;

 private:
  void OnA() { journal->push_back(label + "A"); }
  void OnB() { journal->push_back(label + "B"); }
  void OnC() { journal->push_back(label + "C"); }
};

// Idle, Run (looping, speed from "movementSpeed") and Attack (speed from "attackSpeed"), chosen by
// the integer "state"; Death leaves Attack only after the attack has played through.
std::shared_ptr<const AnimatorController> UnitController() {
  auto idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
  idle->AddPosition("body", {0.0f, 1.0f}, {{0, 0, 0}, {0, 1, 0}});
  auto run = std::make_shared<AnimationClip>("run", 0.5f, true);
  run->AddEvent(0.25f, "B").AddEvent(0.0f, "A");
  auto attack = std::make_shared<AnimationClip>("attack", 1.0f, false);
  attack->AddRotation("body", {0.0f, 1.0f},
                      {glm::quat(1, 0, 0, 0), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))});
  attack->AddEvent(0.5f, "A").AddEvent(0.2f, "B").AddEvent(0.35f, "C");
  auto death = std::make_shared<AnimationClip>("death", 2.0f, false);
  death->AddScale("", {0.0f, 2.0f}, {glm::vec3(1.0f), glm::vec3(0.0f)});

  auto controller = std::make_shared<AnimatorController>();
  controller->AddInteger("state");
  controller->AddFloat("attackSpeed", 1.0f);
  controller->AddFloat("movementSpeed", 1.0f);
  controller->AddState("Idle", idle);
  controller->AddState("Run", run, 1.0f, "movementSpeed");
  controller->AddState("Attack", attack, 1.0f, "attackSpeed");
  controller->AddState("Death", death);
  controller->AddTransition("", "Idle", {{"state", Mode::EQUALS, 0}});
  controller->AddTransition("", "Run", {{"state", Mode::EQUALS, 1}});
  controller->AddTransition("", "Attack", {{"state", Mode::EQUALS, 2}});
  controller->AddTransition("Attack", "Death", {{"state", Mode::EQUALS, 3}}, 1.0f);
  return controller;
}

struct Rig {
  std::vector<std::string> journal;
  Scene scene;
  GameObject& root = scene.CreateObject("unit");
  GameObject& body = scene.CreateObject("body", &root);
  Animator& animator = root.AddComponent<Animator>(UnitController());

  Rig() {
    root.AddComponent<EventLog>(&journal, "");
    body.AddComponent<EventLog>(&journal, "body.");  // not the animator's object: hears nothing
  }
  void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) scene.RunFrame(seconds);
  }
};

TEST(Animator, AnEventBetweenTwoFramesFiresOnce) {
  Rig rig;
  rig.animator.SetInteger("state", 2);
  rig.Frames(1, 0.3f);  // 0.2 passed
  EXPECT_THAT(rig.journal, ElementsAre("B"));
  rig.Frames(1, 0.3f);  // 0.35 and 0.5 passed in one frame, in time order
  rig.Frames(6, 0.3f);  // the clip does not loop: nothing more
  EXPECT_THAT(rig.journal, ElementsAre("B", "C", "A"));
}

TEST(Animator, AFrameThatSkipsSeveralLoopsFiresEachEventOnceWhateverTheSpeed) {
  // Two loops of 0.5 s in a frame of 0.25 s, then some hundred thousand, then far more than a double counts.
  for (const float speed : {4.0f, 1e6f, 3e38f}) {
    SCOPED_TRACE(speed);
    Rig rig;
    rig.animator.SetInteger("state", 1);
    rig.Frames(1, 0.1f);  // the event at the very start is due as the state begins
    EXPECT_THAT(rig.journal, ElementsAre("A"));
    rig.journal.clear();
    rig.animator.SetFloat("movementSpeed", speed);
    rig.Frames(2, 0.25f);
    EXPECT_LE(rig.journal.size(), 4u) << "no more than the clip's two events in each frame";
    if (speed < 1e7f) {
      EXPECT_THAT(rig.journal, ElementsAre("B", "A", "B", "A"));  // in the order of the last loop
    }
  }
}

TEST(Animator, TransitionsFollowTheParametersAndWaitForTheirExitTime) {
  Rig rig;
  rig.Frames(1, 0.1f);
  EXPECT_EQ(rig.animator.CurrentStateName(), "Idle");
  rig.animator.SetInteger("state", 2);
  rig.Frames(1, 0.1f);
  EXPECT_EQ(rig.animator.CurrentStateName(), "Attack");
  rig.Frames(1, 0.2f);
  EXPECT_NEAR(rig.animator.CurrentStateNormalizedTime(), 0.3f, 1e-5f);  // requests of the same state do not restart it

  rig.animator.SetInteger("state", 3);
  rig.Frames(3, 0.2f);
  EXPECT_EQ(rig.animator.CurrentStateName(), "Attack");
  rig.Frames(2, 0.2f);
  EXPECT_EQ(rig.animator.CurrentStateName(), "Death");
  rig.Frames(4, 0.2f);
  EXPECT_NEAR(rig.root.localScale.x, 0.5f, 1e-5f);  // a clip may animate the animator's own object
}

TEST(Animator, AStateCanFollowAFloatParameterWithItsSpeed) {
  Rig rig;
  rig.animator.SetFloat("attackSpeed", 2.0f);
  rig.animator.SetInteger("state", 2);
  rig.Frames(1, 0.0f);
  EXPECT_FLOAT_EQ(rig.animator.CurrentStateLength(), 0.5f);
  rig.Frames(1, 0.25f);
  EXPECT_NEAR(rig.animator.CurrentStateNormalizedTime(), 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(rig.animator.GetFloat("attackSpeed"), 2.0f);
  EXPECT_EQ(rig.animator.GetInteger("state"), 2);
  EXPECT_EQ(rig.animator.GetInteger("attackSpeed"), 0);  // not an integer parameter
}

TEST(Animator, ClipsPoseChildrenBetweenTheirKeys) {
  Rig rig;
  rig.Frames(1, 0.25f);
  EXPECT_NEAR(rig.body.localPosition.y, 0.25f, 1e-5f);
  rig.Frames(3, 0.25f);  // looping: back at the first key
  EXPECT_NEAR(rig.body.localPosition.y, 0.0f, 1e-5f);

  rig.animator.SetInteger("state", 2);  // else the parameters lead straight back to Idle
  ASSERT_TRUE(rig.animator.Play("Attack", 0.5f));
  rig.Frames(1, 0.0f);
  const glm::quat halfway = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
  EXPECT_NEAR(glm::dot(rig.body.localRotation, halfway), 1.0f, 1e-5f);
  EXPECT_FALSE(rig.animator.Play("Fly"));
}

TEST(Animator, SwitchedOffItStandsStillAndSwitchedOnItGoesOn) {
  Rig rig;
  rig.animator.SetInteger("state", 2);
  rig.Frames(1, 0.15f);
  rig.animator.SetEnabled(false);
  rig.Frames(10, 0.1f);
  EXPECT_NEAR(rig.animator.CurrentStateNormalizedTime(), 0.15f, 1e-5f);
  EXPECT_THAT(rig.journal, IsEmpty());
  rig.animator.SetEnabled(true);
  rig.Frames(1, 0.1f);
  EXPECT_NEAR(rig.animator.CurrentStateNormalizedTime(), 0.25f, 1e-5f);
  EXPECT_THAT(rig.journal, ElementsAre("B"));
}

TEST(Animator, AHandlerThatChangesTheStateOrSwitchesTheAnimatorOffEndsTheEventsOfThatStep) {
  class Interrupter : public platform::Component {
   public:
    Interrupter() {
      AnswerEvent("B", &Interrupter::Replay);
      AnswerEvent("C", &Interrupter::SwitchOff);
    }
    int replays = 0;

   private:
    void Replay() {
      if (replays++ == 0) {
        EXPECT_TRUE(GetComponent<Animator>()->Play("Attack", 0.3f));
      }
    }
    void SwitchOff() { GetComponent<Animator>()->SetEnabled(false); }
  };
  Rig rig;
  rig.root.AddComponent<Interrupter>();
  rig.animator.SetInteger("state", 2);
  rig.Frames(1, 0.6f);  // B restarts at 0.3 and drops C and A of this step
  EXPECT_THAT(rig.journal, ElementsAre("B"));
  rig.Frames(1, 0.1f);  // C at 0.35 switches the animator off before A is due
  rig.Frames(1, 0.5f);
  EXPECT_THAT(rig.journal, ElementsAre("B", "C"));
}

TEST(Animator, ClonesShareTheDefinitionButPlayAndPoseOnTheirOwn) {
  Rig rig;
  GameObject& unitTemplate = rig.scene.CreateTemplate("unit");
  rig.scene.CreateObject("body", &unitTemplate);
  unitTemplate.AddComponent<Animator>(rig.animator.controller);
  GameObject& first = rig.scene.Instantiate(unitTemplate);
  GameObject& second = rig.scene.Instantiate(unitTemplate);
  first.GetComponent<Animator>()->SetInteger("state", 2);
  rig.Frames(2, 0.25f);
  EXPECT_EQ(first.GetComponent<Animator>()->controller, second.GetComponent<Animator>()->controller);
  EXPECT_EQ(first.GetComponent<Animator>()->CurrentStateName(), "Attack");
  EXPECT_EQ(second.GetComponent<Animator>()->CurrentStateName(), "Idle");
  EXPECT_NEAR(second.Child(0).localPosition.y, 0.5f, 1e-5f);
  EXPECT_EQ(unitTemplate.Child(0).localPosition, glm::vec3(0.0f));
}

}  // namespace
