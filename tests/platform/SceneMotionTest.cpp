/*
 * Pins down what SceneMotion counts as movement: a shown and enabled motion source, a one-shot
 * animation still under way, and the pointer, while loops are asked about separately through
 * AnimatesInView. The table tests build a fresh scene for each case, run frames up to the wanted
 * moment and compare the answer with the expected one. Clip and OneState make the smallest
 * animations that tell the cases apart. WhatMoves is added to failure messages, so a wrong answer
 * says what was taken to be moving.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/MotionSource.h"
#include "platform/Scene.h"
#include "platform/SceneMotion.h"
#include "platform/Screen.h"

using platform::AnimationClip;
using platform::Animator;
using platform::AnimatorController;
using platform::Scene;
using platform::SceneMotion;

namespace {

// Its answer is set by hand, so a test can change the source, its component and its objects
// independently.
class Mover final : public platform::Component, public platform::MotionSource {
 public:
  bool moving = true;
  bool InMotion() const override { return moving; }
};

std::shared_ptr<const AnimatorController> OneState(std::shared_ptr<AnimationClip> clip) {
  auto controller = std::make_shared<AnimatorController>();
  // Copied before the call, because arguments are evaluated in no fixed order and the pointer
  // might already be moved from when the name is read.
  const std::string name = clip->name;
  controller->AddState(name, std::move(clip));
  return controller;
}

// Clips last one second. One key gives a pose that never changes, two give a rise from y 0 to y 1,
// and another count leaves the clip without a position track.
std::shared_ptr<AnimationClip> Clip(const char* name, bool loop, int keys) {
  auto clip = std::make_shared<AnimationClip>(name, 1.0f, loop);
  if (keys == 1) clip->AddPosition("Body", {0.0f}, {{0, 0, 0}});
  if (keys == 2) clip->AddPosition("Body", {0.0f, 1.0f}, {{0, 0, 0}, {0, 1, 0}});
  return clip;
}

TEST(SceneMotion, OnlyWhatIsShownAndOnTheMoveCounts) {
  struct Case {
    const char* what;
    bool moverMoving, objectActive, componentEnabled, parentActive;
    bool expected;
  };
  const Case cases[] = {
      {"a moving source", true, true, true, true, true},
      {"a source at rest", false, true, true, true, false},
      {"a moving source on a hidden object", true, false, true, true, false},
      {"a moving source under a hidden parent", true, true, true, false, false},
      {"a disabled moving source", true, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    auto& parent = scene.CreateObject("Parent");
    auto& object = scene.CreateObject("Coin", &parent);
    auto& mover = object.AddComponent<Mover>();
    mover.moving = c.moverMoving;
    mover.SetEnabled(c.componentEnabled);
    object.SetActive(c.objectActive);
    parent.SetActive(c.parentActive);
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(SceneMotion::InMotion(scene), c.expected) << SceneMotion::WhatMoves(scene);
    // When nothing should move, the text of WhatMoves is only printed on failure, not checked.
    if (c.expected) {
      EXPECT_EQ(SceneMotion::WhatMoves(scene), "Coin");
    }
  }
}

TEST(SceneMotion, AOneShotAnimationMovesUntilItHasPlayedThroughButALoopOrAHeldPoseDoesNot) {
  struct Case {
    const char* what;
    bool loop;
    int keys;
    float seconds;  // played before looking
    bool expected;
  };
  const Case cases[] = {
      {"a flight under way", false, 2, 0.5f, true},
      {"a flight landed", false, 2, 1.5f, false},
      {"a pose held for a while", false, 1, 0.5f, false},
      {"a loop", true, 2, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    // The scene has no object called Body, which the clip's track names, yet the flight under way
    // still counts.
    auto& object = scene.CreateObject("MainCamera");
    object.AddComponent<Animator>(OneState(Clip("clip", c.loop, c.keys)));
    // Steps of 0.1 s up to about the wanted time: 0.5 s is half way through the one-second clip,
    // 1.5 s is past its end.
    for (float t = 0.0f; t < c.seconds; t += 0.1f) scene.RunFrame(0.1f);
    EXPECT_EQ(SceneMotion::InMotion(scene), c.expected) << SceneMotion::WhatMoves(scene);
  }
}

TEST(SceneMotion, ALoopCountsAsInViewOnlyInFrontOfTheMainCameraAndNearTheScreen) {
  struct Case {
    const char* what;
    glm::vec3 at;  // the camera at the origin looks along +z
    bool loop;
    int keys;
    bool expected;
  };
  const Case cases[] = {
      {"a bob straight ahead", {0, 0, 10}, true, 2, true},    {"a bob just off the edge", {6.5f, 0, 10}, true, 2, true},
      {"a bob far to the side", {40, 0, 10}, true, 2, false}, {"a bob behind the camera", {0, 0, -10}, true, 2, false},
      {"a held pose ahead", {0, 0, 10}, true, 1, false},      {"a landed one-shot ahead", {0, 0, 10}, false, 2, false},
  };
  // The resolution is shared by the whole program, so the old one is kept and put back after the
  // last case.
  const int width = platform::Screen::Width(), height = platform::Screen::Height();
  // A fixed square screen keeps the sideways limits independent of the resolution an earlier test
  // left. At depth 10 an x of 6.5 still counts as near, while 40 does not.
  platform::Screen::SetResolution(1000, 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    auto& camera = scene.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<platform::Camera>();
    auto& gem = scene.CreateObject("Gem");
    gem.localPosition = c.at;
    // Gives the clip's Body track a child of that name.
    scene.CreateObject("Body", &gem);
    gem.AddComponent<Animator>(OneState(Clip("bob", c.loop, c.keys)));
    // Two seconds in all, so the one-second one-shot has landed while the loop is still running.
    for (int i = 0; i < 20; ++i) scene.RunFrame(0.1f);
    EXPECT_EQ(SceneMotion::AnimatesInView(scene), c.expected);
  }
  platform::Screen::SetResolution(width, height);
}

TEST(SceneMotion, ThePointerMovesTheSceneWhileHeldMovedOrWaiting) {
  Scene scene;
  scene.CreateObject("Nothing");
  auto& input = scene.System<platform::Input>();
  scene.RunFrame(1.0f / 60.0f);
  EXPECT_FALSE(SceneMotion::InMotion(scene));
  // A press and a release queued together take two frames: the release still waits after the first.
  input.QueuePointerDown({10.0f, 10.0f});
  input.QueuePointerUp({10.0f, 10.0f});
  // Queued input counts even before a frame has taken it.
  EXPECT_EQ(SceneMotion::WhatMoves(scene), "pointer");
  scene.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(SceneMotion::WhatMoves(scene), "pointer");
  scene.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(SceneMotion::WhatMoves(scene), "pointer");  // the frame of the release
  // One frame without input after the release is enough to come to rest.
  scene.RunFrame(1.0f / 60.0f);
  EXPECT_FALSE(SceneMotion::InMotion(scene));
  // A move with no button held counts for the frame that takes it, and no longer.
  input.QueuePointerMove({20.0f, 10.0f});
  scene.RunFrame(1.0f / 60.0f);
  EXPECT_TRUE(SceneMotion::InMotion(scene));
  scene.RunFrame(1.0f / 60.0f);
  EXPECT_FALSE(SceneMotion::InMotion(scene));
}

}  // namespace
