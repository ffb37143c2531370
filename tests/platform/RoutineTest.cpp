/*
 * Checks how routines started on a component behave inside a scene's frames: where each kind of
 * wait resumes, what ends a routine, and that handles keep naming the right one. A test builds a
 * Scene, adds an Owner, starts routines through it and drives them with RunFrame. The routines
 * report through references to the test's own variables: the journal gives the order of events,
 * and an EndGuard's flag tells that a routine's frame is gone. Those variables must therefore
 * outlive the routines that write to them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "platform/Scene.h"

using platform::Routine;
using platform::RoutineHandle;
using platform::Scene;
using testing::ElementsAre;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Flips a flag when a routine's frame is destroyed, so tests can see that it ended.
struct EndGuard {
  bool* ended;
  ~EndGuard() { *ended = true; }
};

class Owner : public platform::Component {
 public:
  std::vector<std::string> journal;
  void OnUpdate() override { journal.push_back("update"); }
  void OnLateUpdate() override { journal.push_back("late"); }
  void Note(std::string text) { journal.push_back(std::move(text)); }
};

Routine Steps(Owner& owner, bool& ended) {
  // The guard lives in the coroutine's frame, so it fires both when the body runs to its end and
  // when a suspended routine is destroyed.
  EndGuard guard{&ended};
  owner.Note("begin");
  co_await platform::WaitFrame{};
  owner.Note("next frame");
  co_await platform::WaitEndOfFrame{};
  owner.Note("end of frame");
  co_await platform::WaitSeconds{0.5f};
  owner.Note("half a second");
}

// Has no end of its own, so a set flag can only mean that something stopped the routine.
Routine Forever(bool& ended) {
  EndGuard guard{&ended};
  for (;;) co_await platform::WaitFrame{};
}

TEST(Routine, WaitsComeAtTheirPlacesInTheFrame) {
  Scene scene;
  Owner& owner = scene.CreateObject("a").AddComponent<Owner>();
  scene.RunFrame(kFrame);
  // Drops the notes of the frame that ran before the routine existed.
  owner.journal.clear();
  bool ended = false;
  owner.StartRoutine(Steps(owner, ended));
  EXPECT_THAT(owner.journal, ElementsAre("begin"));  // runs at once up to its first wait

  scene.RunFrame(kFrame);
  EXPECT_THAT(owner.journal, ElementsAre("begin", "update", "next frame", "late", "end of frame"));
  // 0.5 s at 60 frames per second is 30 frames from the frame that began the wait.
  const double waitStarted = scene.Time().time;
  int frames = 0;
  // The bound keeps a routine that never ends from hanging the test; the frame count below fails
  // instead.
  while (!ended && frames < 100) {
    scene.RunFrame(kFrame);
    ++frames;
  }
  EXPECT_EQ(frames, 30);
  // Thirty float steps of 1/60 need not add up to exactly 0.5, hence the small allowance.
  EXPECT_GE(scene.Time().time - waitStarted, 0.5 - 1e-6);
  const std::vector<std::string> lastFrame(owner.journal.end() - 3, owner.journal.end());
  // A timed wait resumes where a frame wait does, after the update and before the late update.
  EXPECT_THAT(lastFrame, ElementsAre("update", "half a second", "late"));
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST(Routine, WaitWhileResumesOnceTheConditionFails) {
  Scene scene;
  Owner& owner = scene.CreateObject("a").AddComponent<Owner>();
  bool busy = true;
  bool done = false;
  // The flags are parameters, not captures: captures live in the closure, a temporary that is gone
  // after this statement, while parameters are kept in the coroutine's frame.
  owner.StartRoutine([](bool& isBusy, bool& isDone) -> Routine {
    co_await platform::WaitWhile{[&isBusy] { return isBusy; }};
    isDone = true;
  }(busy, done));
  for (int i = 0; i < 5; ++i) scene.RunFrame(kFrame);
  EXPECT_FALSE(done);
  busy = false;
  scene.RunFrame(kFrame);
  EXPECT_TRUE(done);
}

TEST(Routine, StoppingOneLeavesTheOthersRunning) {
  Scene scene;
  Owner& owner = scene.CreateObject("a").AddComponent<Owner>();
  bool firstEnded = false, secondEnded = false;
  RoutineHandle first = owner.StartRoutine(Forever(firstEnded));
  RoutineHandle second = owner.StartRoutine(Forever(secondEnded));
  scene.RunFrame(kFrame);
  owner.StopRoutine(first);
  // Checked with no frame in between: stopping destroys the routine's frame at once.
  EXPECT_TRUE(firstEnded);
  EXPECT_FALSE(secondEnded);
  EXPECT_TRUE(scene.Routines().IsRunning(second));
  owner.StopAllRoutines();
  EXPECT_TRUE(secondEnded);
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

// Handles keep naming their own routine while others of many owners end and the list closes its gaps.
TEST(Routine, HandlesAndOwnersStayApartAmongManyRoutines) {
  constexpr std::size_t kCount = 180;
  // A deque, because a vector of bool packs its bits and could not hand out the bool& that Forever
  // takes.
  std::deque<bool> ended(kCount, false);  // outlives the scene, whose end stops the routines left
  Scene scene;
  std::vector<Owner*> owners;
  for (int i = 0; i < 3; ++i) owners.push_back(&scene.CreateObject("owner").AddComponent<Owner>());
  const auto ownerOf = [](std::size_t i) { return i % 3; };
  std::vector<RoutineHandle> handles;
  for (std::size_t i = 0; i < kCount; ++i) handles.push_back(owners[ownerOf(i)]->StartRoutine(Forever(ended[i])));
  scene.RunFrame(kFrame);
  // Stops the 90 even routines one by one, 30 from each owner, which leaves gaps all through the
  // list.
  for (std::size_t i = 0; i < kCount; i += 2) owners[ownerOf(i)]->StopRoutine(handles[i]);
  scene.RunFrame(kFrame);
  owners[1]->StopAllRoutines();
  scene.RunFrame(kFrame);
  std::size_t running = 0;
  for (std::size_t i = 0; i < kCount; ++i) {
    // Routine 3 runs on, routine 2 was stopped by its handle, and routine 7 went with owner 1.
    const bool expected = i % 2 == 1 && ownerOf(i) != 1;
    EXPECT_EQ(scene.Routines().IsRunning(handles[i]), expected) << "routine " << i;
    EXPECT_EQ(ended[i], !expected) << "routine " << i;
    running += expected ? 1 : 0;
  }
  EXPECT_EQ(scene.Routines().Count(), running);
  // Of the 60 left, owners 0 and 2 have 30 each, so 30 remain once owner 0 is gone.
  scene.DestroyImmediate(*owners[0]);
  EXPECT_EQ(scene.Routines().Count(), running / 2);
}

TEST(Routine, EndsWithItsComponentAndSurvivesItsObjectBeingDisabled) {
  for (const bool removeComponentOnly : {false, true}) {
    Scene scene;
    platform::GameObject& object = scene.CreateObject("a");
    Owner& owner = object.AddComponent<Owner>();
    bool ended = false;
    owner.StartRoutine(Forever(ended));
    object.SetActive(false);
    scene.RunFrame(kFrame);
    // Hiding the object keeps the routine; only destroying the component or the object ends it.
    EXPECT_FALSE(ended);
    if (removeComponentOnly)
      scene.DestroyImmediate(owner);
    else
      scene.DestroyImmediate(object);
    EXPECT_TRUE(ended);
    EXPECT_EQ(scene.Routines().Count(), 0u);
  }
}

TEST(Routine, ARoutineMayStopItselfOrDestroyItsOwnObject) {
  Scene scene;
  platform::GameObject& object = scene.CreateObject("a");
  Owner& owner = object.AddComponent<Owner>();
  bool ended = false;
  owner.StartRoutine([](Owner& self, bool& flag) -> Routine {
    EndGuard guard{&flag};
    co_await platform::WaitFrame{};
    // Destroys the routine's owner while the routine is running. The call returns into this body,
    // which goes on to the next wait and must not be resumed from there.
    self.GetScene().DestroyImmediate(*self.GetGameObject());
    co_await platform::WaitFrame{};
    ADD_FAILURE() << "ran on after its object was destroyed";
  }(owner, ended));
  scene.RunFrame(kFrame);
  scene.RunFrame(kFrame);
  EXPECT_TRUE(ended);
  EXPECT_TRUE(scene.Roots().empty());
}

TEST(Routine, ARoutineStartedFromAnotherWaitsItsTurn) {
  Scene scene;
  Owner& owner = scene.CreateObject("a").AddComponent<Owner>();
  int innerSteps = 0;
  // Captures are fine here, since the closure is held by this variable and outlasts each step of
  // the routine.
  std::function<Routine()> inner = [&]() -> Routine {
    for (;;) {
      ++innerSteps;
      co_await platform::WaitFrame{};
    }
  };
  owner.StartRoutine([](Owner& self, std::function<Routine()>& make) -> Routine {
    co_await platform::WaitFrame{};
    self.StartRoutine(make());
  }(owner, inner));
  scene.RunFrame(kFrame);
  // A routine resumed in the same pass that started it would already show 2.
  EXPECT_EQ(innerSteps, 1);  // began at once when started
  scene.RunFrame(kFrame);
  EXPECT_EQ(innerSteps, 2);
}

}  // namespace
