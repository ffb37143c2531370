/*
 * Checks when a scene calls the steps of its components and services: creation, enabling, start,
 * fixed, per-frame and late updates, and destruction. Many tests let components append to a
 * journal owned by the test and compare the whole sequence, so a missing, repeated or misplaced
 * entry fails alike. Some steps run inside the call that causes them and others wait for a frame,
 * which is why journals are compared both before and after running one. The remaining tests cover
 * the timing of fixed steps, lookup by tag and placement under a parent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/Scene.h"

using platform::GameObject;
using platform::Scene;
using testing::ElementsAre;
using testing_support::Recorder;

namespace {

// Shorter than the fixed step of 1/50 s, so a frame can pass without a fixed step.
constexpr float kFrame = 1.0f / 60.0f;

TEST(Lifecycle, CreationStepRunsForADisabledComponentButEnableDoesNot) {
  std::vector<std::string> journal;  // outlives the scene, whose last steps still write
  Scene scene;
  GameObject& object = scene.CreateObject("a");
  // Adding a component to an active object runs its creation and enable steps at once; the object
  // is inactive here so that the recorder can be disabled before either.
  object.SetActive(false);
  Recorder& recorder = object.AddComponent<Recorder>(&journal);
  recorder.SetEnabled(false);
  object.SetActive(true);
  scene.RunFrame(kFrame);
  EXPECT_THAT(journal, ElementsAre("r.create"));

  recorder.SetEnabled(true);
  scene.RunFrame(kFrame);
  EXPECT_THAT(journal, ElementsAre("r.create", "r.enable", "r.start", "r.update", "r.late"));
}

TEST(Lifecycle, FirstRunStepRunsOnceBeforeTheFirstPerFrameStepAfterEnabling) {
  std::vector<std::string> journal;
  Scene scene;
  GameObject& object = scene.CreateObject("a");
  Recorder& recorder = object.AddComponent<Recorder>(&journal);
  EXPECT_THAT(journal, ElementsAre("r.create", "r.enable"));  // at once, as an object added to the scene

  // Switching off and on before any frame adds a disable and an enable but no start, which waits
  // for a frame. The frame run while disabled adds nothing, and the last one updates without a
  // second start.
  recorder.SetEnabled(false);
  recorder.SetEnabled(true);
  scene.RunFrame(kFrame);
  recorder.SetEnabled(false);
  scene.RunFrame(kFrame);
  recorder.SetEnabled(true);
  scene.RunFrame(kFrame);
  EXPECT_THAT(journal, ElementsAre("r.create", "r.enable", "r.disable", "r.enable", "r.start", "r.update", "r.late",
                                   "r.disable", "r.enable", "r.update", "r.late"));
}

TEST(Lifecycle, AComponentAddedDuringAFrameStartsBeforeItsFirstUpdateInTheNextFrame) {
  // Creates its child in the middle of the update phase, when the frame's start steps have already
  // run.
  struct Spawner : platform::Component {
    std::vector<std::string>* journal = nullptr;
    void OnUpdate() override {
      if (!spawned) GetScene().CreateObject("child").AddComponent<Recorder>(journal, "c");
      // Without the flag the second frame would add another child, whose entries would mix with
      // the first one's.
      spawned = true;
    }
    bool spawned = false;
  };
  std::vector<std::string> journal;
  Scene scene;
  // The spawner writes nothing itself, so the journal holds the child's entries alone.
  scene.CreateObject("spawner").AddComponent<Spawner>().journal = &journal;
  scene.RunFrame(kFrame);
  EXPECT_THAT(journal, ElementsAre("c.create", "c.enable"));
  scene.RunFrame(kFrame);
  EXPECT_THAT(journal, ElementsAre("c.create", "c.enable", "c.start", "c.update", "c.late"));
}

TEST(Lifecycle, DeactivatingAParentDisablesTheWholeTreeAndReactivatingEnablesIt) {
  std::vector<std::string> journal;
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent);
  child.AddComponent<Recorder>(&journal);
  // Only the parent's own flag changes. The child keeps ActiveSelf, which is what lets the
  // parent's return enable it again; no frame is needed for either change.
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  parent.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("r.create", "r.enable", "r.disable", "r.enable"));
}

TEST(Lifecycle, AnObjectCreatedInactiveIsCreatedWhenFirstActivated) {
  std::vector<std::string> journal;
  Scene scene;
  GameObject& object = scene.CreateObject("a");
  object.SetActive(false);
  object.AddComponent<Recorder>(&journal);
  EXPECT_TRUE(journal.empty());
  // Even the creation step waits for the object to be active, whereas a disabled component on an
  // active object does get it.
  object.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("r.create", "r.enable"));
}

TEST(Lifecycle, FixedStepsRunAtFiftyHertzWhateverTheFrameRate) {
  struct Counter : platform::Component {
    int fixed = 0;
    void OnFixedUpdate() override { ++fixed; }
  };
  // Two seconds at each rate are 60, 120 and 288 frames, and all must give 2 * 50 = 100 steps. At
  // 30 frames per second some frames take two steps, at 144 many take none.
  for (const int framesPerSecond : {30, 60, 144}) {
    Scene scene;
    Counter& counter = scene.CreateObject("a").AddComponent<Counter>();
    // A component gets no fixed step before it has started. This frame takes no game time, so it
    // starts the counter without using up a step; at 30 frames per second the first real frame
    // would otherwise lose one.
    scene.RunFrame(0.0f);  // first-run step
    for (int i = 0; i < framesPerSecond * 2; ++i) scene.RunFrame(1.0f / static_cast<float>(framesPerSecond));
    EXPECT_EQ(counter.fixed, 100) << framesPerSecond << " frames per second";
  }
}

TEST(Lifecycle, RestartedFixedStepsMeetTheFramesAfterOnTheSameBeatWhateverCameBefore) {
  struct Counter : platform::Component {
    // The running total of fixed steps as seen by each update, so a frame without a step repeats
    // the number before it.
    std::vector<int> stepsByFrame;
    int steps = 0;
    void OnFixedUpdate() override { ++steps; }
    void OnUpdate() override { stepsByFrame.push_back(steps); }
  };
  std::vector<std::vector<int>> beats;
  // Different numbers of frames leave different remainders of time. One frame leaves 1/60 s, for
  // example, and without a restart the next frame would reach 2/60 s and already take a step.
  for (const int framesBefore : {0, 1, 2, 3, 4, 5, 7}) {
    Scene scene;
    Counter& counter = scene.CreateObject("a").AddComponent<Counter>();
    for (int i = 0; i < framesBefore; ++i) scene.RunFrame(1.0f / 60.0f);
    scene.RestartFixedSteps();
    // Cleared after the restart, so that the totals count from it and not from the scene's first
    // frame.
    counter.steps = 0;
    counter.stepsByFrame.clear();
    for (int i = 0; i < 12; ++i) scene.RunFrame(1.0f / 60.0f);
    beats.push_back(counter.stepsByFrame);
  }
  // Five steps in six frames of 1/60 s, the first after two frames.
  const std::vector<int> beat = {0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10};
  // After n frames the total is 5n/6 rounded down: 5 after six frames, still 5 after seven, and 10
  // after twelve.
  for (const auto& seen : beats) EXPECT_EQ(seen, beat);
}

TEST(Lifecycle, DestructionAtTheEndOfTheFrameLetsTheFrameFinish) {
  struct Killer : platform::Component {
    // Turns empty once the object is destroyed, which the update tests before it uses the victim;
    // a plain pointer would be left dangling.
    platform::Ref<GameObject> victim;
    bool immediately = false;
    void OnUpdate() override {
      if (!victim) return;
      if (immediately)
        GetScene().DestroyImmediate(*victim);
      else
        GetScene().Destroy(*victim);
    }
  };
  for (const bool immediately : {false, true}) {
    std::vector<std::string> journal;
    Scene scene;
    GameObject& victim = scene.CreateObject("victim");
    victim.AddComponent<Recorder>(&journal, "v");
    scene.RunFrame(kFrame);
    // Drops the victim's creation, enable and start along with its first frame, so only the frame
    // of the strike is compared.
    journal.clear();
    // The killer's first update comes after the victim's in this frame's order.
    Killer& killer = scene.CreateObject("killer").AddComponent<Killer>();
    killer.victim = victim;
    killer.immediately = immediately;
    scene.RunFrame(kFrame);  // the killer starts here and strikes in its first update
    // The victim has already had its update, so dying at once costs it only the late step. A plain
    // Destroy waits for the end of the frame and lets that step run first.
    if (immediately)
      EXPECT_THAT(journal, ElementsAre("v.update", "v.disable", "v.destroy"));
    else
      EXPECT_THAT(journal, ElementsAre("v.update", "v.late", "v.disable", "v.destroy"));
    EXPECT_FALSE(killer.victim);
    EXPECT_EQ(scene.Roots().size(), 1u);
  }
}

TEST(Lifecycle, DestructionAfterADelayWaitsForThatMuchGameTime) {
  Scene scene;
  GameObject& object = scene.CreateObject("a");
  platform::Ref<GameObject> ref(object);
  // Half a second is 30 frames of 1/60 s: after frame 29 only about 0.483 s have passed and the
  // object must still be there, and the thirtieth frame takes it away.
  scene.Destroy(object, 0.5f);
  for (int frame = 1; frame < 30; ++frame) {
    scene.RunFrame(kFrame);
    ASSERT_TRUE(ref) << "gone after frame " << frame;
  }
  scene.RunFrame(kFrame);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, RemovingAComponentRunsItsLastStepsAndKeepsTheObject) {
  std::vector<std::string> journal;
  Scene scene;
  GameObject& object = scene.CreateObject("a");
  Recorder& recorder = object.AddComponent<Recorder>(&journal);
  // Given a component instead of an object, this removes just that component. It is disabled
  // before it is destroyed, and lookups stop finding it without a frame being run.
  scene.DestroyImmediate(recorder);
  EXPECT_THAT(journal, ElementsAre("r.create", "r.enable", "r.disable", "r.destroy"));
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(object.IsAlive());
}

// Overrides no step, so it must neither appear in nor disturb the order of the recorders around
// it.
class Idle final : public platform::Component {};

// Steps visit only the components that take them; after most of those went and the rest closed up, each survivor
// and each newcomer still takes every step once a frame, in the order of creation.
TEST(Lifecycle, StepsRunInCreationOrderAfterManyComponentsWent) {
  std::vector<std::string> journal;
  Scene scene;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 12; ++i) {
    objects.push_back(&scene.CreateObject("o"));
    // Interleaved with components that take no step, as the interface's widgets are.
    scene.CreateObject("idle").AddComponent<Idle>();
    objects.back()->AddComponent<Recorder>(&journal, std::to_string(i));
  }
  // All twelve recorders start here, so that later only the newcomer has a start to report. Of the
  // indexes 0 to 11, those with i % 4 == 1 survive the removal: 1, 5 and 9.
  scene.RunFrame(0.01f);
  for (int i = 0; i < 12; ++i)
    if (i % 4 != 1) scene.DestroyImmediate(*objects[static_cast<std::size_t>(i)]);
  scene.RunFrame(0.01f);  // the holes are closed at its end
  scene.CreateObject("new").AddComponent<Recorder>(&journal, "new");
  journal.clear();
  scene.RunFrame(0.01f);
  // The newcomer starts before anyone updates, although it updates last; all updates then come
  // before the first late step.
  EXPECT_THAT(journal, ElementsAre("new.start", "1.update", "5.update", "9.update", "new.update", "1.late", "5.late",
                                   "9.late", "new.late"));
}

TEST(Lifecycle, FindByTagSeesOnlyActiveObjectsInHierarchyOrder) {
  Scene scene;
  GameObject& first = scene.CreateObject("first");
  GameObject& second = scene.CreateObject("second");
  GameObject& nested = scene.CreateObject("nested", &second);
  for (GameObject* o : {&first, &second, &nested}) o->SetTag("Unit");
  first.SetActive(false);
  // The inactive object is passed over although it comes first and holds the tag.
  EXPECT_EQ(scene.FindWithTag("Unit"), &second);
  std::vector<GameObject*> all;
  scene.FindAllWithTag("Unit", all);
  EXPECT_THAT(all, ElementsAre(&second, &nested));
  EXPECT_EQ(scene.FindWithTag("Tile"), nullptr);
  EXPECT_EQ(second.Find("nested"), &nested);
  // A path is followed step by step from the object: nested is found but has no child named none,
  // so the result is null and not the part that matched.
  EXPECT_EQ(second.Find("nested/none"), nullptr);
}

// Lookups follow every way an object comes to hold a tag or stops holding it.
TEST(Lifecycle, FindByTagFollowsRetaggingCloningAndDestruction) {
  Scene scene;
  GameObject& container = scene.CreateObject("container");
  container.SetTag("Holder");
  GameObject& unit = scene.CreateObject("unit", &container);
  EXPECT_EQ(scene.FindWithTag("Holder"), &container);

  // A second holder below the first: the first in hierarchy order is still the container.
  unit.SetTag("Holder");
  EXPECT_EQ(scene.FindWithTag("Holder"), &container);
  // Retagging has to take the object out from under its old tag as well as put it under the new
  // one; the child keeps its own tag and becomes the first holder.
  container.SetTag("Box");
  EXPECT_EQ(scene.FindWithTag("Holder"), &unit);
  EXPECT_EQ(scene.FindWithTag("Box"), &container);

  GameObject& original = scene.CreateTemplate("template");
  original.SetTag("Cloned");
  EXPECT_EQ(scene.FindWithTag("Cloned"), nullptr);  // templates are not in the scene
  // The clone takes the tag over from the template and, unlike it, is in the scene, so it is the
  // one found.
  GameObject& clone = scene.Instantiate(original);
  EXPECT_EQ(scene.FindWithTag("Cloned"), &clone);

  // The child goes with its parent, so the tags of both stop finding anything.
  scene.DestroyImmediate(container);
  EXPECT_EQ(scene.FindWithTag("Holder"), nullptr);
  EXPECT_EQ(scene.FindWithTag("Box"), nullptr);
  scene.DestroyImmediate(clone);
  EXPECT_EQ(scene.FindWithTag("Cloned"), nullptr);
  EXPECT_EQ(scene.FindWithTag("Untagged"), nullptr);
}

TEST(Lifecycle, ReparentingKeepsTheWorldPlacement) {
  Scene scene;
  GameObject& parent = scene.CreateObject("parent");
  parent.localPosition = {10.0f, 0.0f, 0.0f};
  parent.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  GameObject& object = scene.CreateObject("object");
  object.localPosition = {1.0f, 2.0f, 3.0f};
  // Rewrites the local position and rotation so that the object stays where it was in the world.
  object.SetParent(&parent);
  const glm::vec3 world = object.Position();
  EXPECT_NEAR(world.x, 1.0f, 1e-5f);
  EXPECT_NEAR(world.y, 2.0f, 1e-5f);
  EXPECT_NEAR(world.z, 3.0f, 1e-5f);
  // The parent's quarter turn maps its local z onto world x.
  EXPECT_NEAR(object.localPosition.x, -3.0f, 1e-5f);
  // The object lies 1 - 10 = -9 from its parent along world x, which is local z. Its world z of 3
  // is minus local x, hence the -3 above.
  EXPECT_NEAR(object.localPosition.z, -9.0f, 1e-5f);
  EXPECT_EQ(&parent.Child(0), &object);
  EXPECT_EQ(scene.Roots().size(), 1u);
}

}  // namespace

namespace {

// Notes the points of a frame at which a service is called. The journal has to be set before the
// first frame, as the steps write through the pointer without testing it.
class PhaseSystem : public platform::SceneSystem {
 public:
  explicit PhaseSystem(Scene&) {}
  std::vector<std::string>* journal = nullptr;
  void OnFrameBegin(const platform::GameTime&) override { journal->push_back("system.begin"); }
  void OnAfterFixedStep(const platform::GameTime&) override { journal->push_back("system.afterFixed"); }
  void OnBeforeUpdate(const platform::GameTime&) override { journal->push_back("system.beforeUpdate"); }
};

class PhaseComponent : public platform::Component {
 public:
  std::vector<std::string>* journal = nullptr;
  // Starts a routine and asks for its own object's destruction, which waits for the end of the
  // frame, so a single frame shows the whole life from start to destroy.
  void OnStart() override {
    journal->push_back("start");
    StartRoutine(Routines(*journal));
    GetScene().Destroy(*GetGameObject());
  }
  void OnFixedUpdate() override { journal->push_back("fixed"); }
  void OnUpdate() override { journal->push_back("update"); }
  void OnLateUpdate() override { journal->push_back("late"); }
  void OnDestroy() override { journal->push_back("destroy"); }

 private:
  // The journal is passed by reference and kept across waits, so it has to outlive the routine.
  static platform::Routine Routines(std::vector<std::string>& journal) {
    co_await platform::WaitWhile{[] { return false; }};  // no wait at all
    journal.push_back("routine.started");
    // The object is destroyed at the end of this same frame, so the routine is not resumed and the
    // entry below is not written.
    co_await platform::WaitFrame{};
    journal.push_back("routine.never");
  }
};

TEST(Lifecycle, AFrameRunsItsPhasesInOrder) {
  std::vector<std::string> journal;
  Scene scene;
  scene.System<PhaseSystem>().journal = &journal;
  // Asking again gives the same instance, so the journal set above is the one the frame uses.
  EXPECT_EQ(&scene.System<PhaseSystem>(), &scene.System<PhaseSystem>());
  GameObject& object = scene.CreateObject("a");
  object.SetActive(false);
  object.AddComponent<PhaseComponent>().journal = &journal;
  object.SetActive(true);
  // Long enough for one fixed step, hence the one system.afterFixed. The component writes no fixed
  // entry because it starts only later in this frame.
  scene.RunFrame(platform::GameTime::FIXED_DELTA_TIME);
  EXPECT_THAT(journal, ElementsAre("system.begin", "system.afterFixed", "start", "routine.started",
                                   "system.beforeUpdate", "update", "late", "destroy"));
}

}  // namespace

namespace {

// Two services that say where they stand, asked for against their order.
template <platform::ServiceOrder place>
class PlacedSystem : public platform::SceneSystem {
 public:
  explicit PlacedSystem(Scene&) {}
  std::vector<std::string>* journal = nullptr;
  platform::ServiceOrder Order() const override { return place; }
  void OnFrameBegin(const platform::GameTime&) override {
    journal->push_back(place == platform::ServiceOrder::INPUT ? "input" : "events");
  }
};

TEST(Lifecycle, ServicesTakeTheirTurnsInTheirOwnOrderNotInTheOrderFirstAskedFor) {
  std::vector<std::string> journal;
  Scene scene;
  // Each template argument makes a type of its own, so the scene holds two services. The later one
  // in turn is asked for first, so that creation order would give the wrong result.
  scene.System<PlacedSystem<platform::ServiceOrder::EVENT_SYSTEM>>().journal = &journal;
  scene.System<PlacedSystem<platform::ServiceOrder::INPUT>>().journal = &journal;
  scene.RunFrame(platform::GameTime::FIXED_DELTA_TIME);
  EXPECT_THAT(journal, ElementsAre("input", "events"));
}

}  // namespace
