/*
 * Drives the camera's flights between zones and checks them against game time advanced by hand. A
 * small rig builds a scene with one camera whose animator holds a resting state and a state per
 * flight; a test asks for a zone, runs frames of a sixtieth of a second and counts arrivals
 * through a callback. One table covers each pair of zones, and further tests cover a flight
 * interrupted by another, the starting placement and the gradual change of presence between two
 * zones. The zone changes when a flight is accepted, not when it lands, so a request made in
 * flight is judged from the destination.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "platform/Animator.h"
#include "platform/Rotations.h"
#include "platform/Scene.h"
#include "screens/CameraAnimation.h"

using platform::GameObject;
using Zone = CameraAnimationStates;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct FlightLength {
  const char* name;
  float seconds;
};
// Each flight lasts differently, so an arrival shows whose length it waited for.
constexpr FlightLength kFlightLengths[] = {
    {"toLevel", 0.30f},
    {"toBlacksmith", 0.35f},
    {"toCredits", 0.40f},
    {"toLevelFromGameZone", 0.45f},
    {"toBlacksmithFromGameArea", 0.50f},
    {"toMenuFromLevel", 0.55f},
    {"toBlacksmithFromLevel", 0.60f},
    {"toGameZoneFromLevel", 0.65f},
    {"toMenuFromBlacksmith", 0.70f},
    {"toLevelFromBlacksmith", 0.75f},
    {"toMenuFromCredits", 0.80f},
};
constexpr const char* kRest = "rest";

// Compares by content, since the names come from separate literals. An unknown name records a
// failure and gives 0, so the calling test goes on but can't pass.
float LengthOf(const std::string& flight) {
  for (const FlightLength& f : kFlightLengths)
    if (flight == f.name) return f.seconds;
  ADD_FAILURE() << "no flight " << flight;
  return 0.0f;
}

// The camera alone: its animation has a resting state it starts in and one state per flight.
struct Camera {
  platform::Scene scene;
  // The reference is initialised from the scene, so the scene has to stay declared above it:
  // members are built in order of declaration.
  GameObject& object = scene.CreateObject("Camera");
  platform::Animator* animator = nullptr;
  CameraAnimation* flights = nullptr;

  explicit Camera(glm::vec3 menuPosition = glm::vec3(0.0f), glm::vec3 menuRotation = glm::vec3(0.0f)) {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState(kRest, std::make_shared<platform::AnimationClip>(kRest, 1.0f, false));
    for (const FlightLength& f : kFlightLengths)
      controller->AddState(f.name, std::make_shared<platform::AnimationClip>(f.name, f.seconds, false));
    // The object stays inactive until the controller, the components and the menu placement are
    // all in place, so that activation finds them set.
    object.SetActive(false);
    // A position far from the menu placements used here, so a camera that was never moved there
    // can't pass for one that was.
    object.localPosition = {9.0f, 9.0f, 9.0f};
    animator = &object.AddComponent<platform::Animator>(controller);
    flights = &object.AddComponent<CameraAnimation>();
    flights->menuPosition = menuPosition;
    flights->menuRotation = menuRotation;
    object.SetActive(true);
  }

  // Asks for the zone; the arrival adds one to `arrivals`.
  void Go(Zone zone, int& arrivals) {
    // The counter is captured by reference and must outlive the flight; one passed for an ignored
    // request simply stays at its old value.
    ArrivalAction arrive = [&arrivals] { ++arrivals; };
    switch (zone) {
      case Zone::MENU:
        flights->GoMenuZone(arrive);
        break;
      case Zone::GAME:
        flights->GoGameZone(arrive);
        break;
      case Zone::LEVEL:
        flights->GoLevelZone(arrive);
        break;
      case Zone::BLACKSMITH:
        flights->GoBlacksmithZone(arrive);
        break;
      case Zone::CREDITS:
        flights->GoCreditsZone(arrive);
        break;
    }
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(kFrame);
  }
  // Whole frames that stay short of `seconds` of game time.
  static int FramesWithin(float seconds) { return static_cast<int>(seconds / kFrame) - 1; }
};

const char* NameOf(Zone zone) {
  switch (zone) {
    case Zone::MENU:
      return "MENU";
    case Zone::GAME:
      return "GAME";
    case Zone::LEVEL:
      return "LEVEL";
    case Zone::BLACKSMITH:
      return "BLACKSMITH";
    case Zone::CREDITS:
      return "CREDITS";
  }
  // Reached just by a value that matches no enumerator; the switch covers the five zones.
  return "?";
}

TEST(CameraAnimation, EveryCellOfTheZoneTableEitherFliesOrChangesNothing) {
  struct Cell {
    Zone from, to;
    const char* flight;  // null where the request is ignored
  };
  // Eleven of the pairs name a flight, the same eleven that have a length above. A pair that
  // starts accepting or ignoring requests has to change here too.
  const Cell table[] = {
      {Zone::MENU, Zone::MENU, nullptr},
      {Zone::MENU, Zone::LEVEL, "toLevel"},
      {Zone::MENU, Zone::BLACKSMITH, "toBlacksmith"},
      {Zone::MENU, Zone::CREDITS, "toCredits"},
      {Zone::MENU, Zone::GAME, nullptr},
      {Zone::GAME, Zone::MENU, nullptr},
      {Zone::GAME, Zone::LEVEL, "toLevelFromGameZone"},
      {Zone::GAME, Zone::BLACKSMITH, "toBlacksmithFromGameArea"},
      {Zone::GAME, Zone::CREDITS, nullptr},
      {Zone::GAME, Zone::GAME, nullptr},
      {Zone::LEVEL, Zone::MENU, "toMenuFromLevel"},
      {Zone::LEVEL, Zone::LEVEL, nullptr},
      {Zone::LEVEL, Zone::BLACKSMITH, "toBlacksmithFromLevel"},
      {Zone::LEVEL, Zone::CREDITS, nullptr},
      {Zone::LEVEL, Zone::GAME, "toGameZoneFromLevel"},
      {Zone::BLACKSMITH, Zone::MENU, "toMenuFromBlacksmith"},
      {Zone::BLACKSMITH, Zone::LEVEL, "toLevelFromBlacksmith"},
      {Zone::BLACKSMITH, Zone::BLACKSMITH, nullptr},
      {Zone::BLACKSMITH, Zone::CREDITS, nullptr},
      {Zone::BLACKSMITH, Zone::GAME, nullptr},
      {Zone::CREDITS, Zone::MENU, "toMenuFromCredits"},
      {Zone::CREDITS, Zone::LEVEL, nullptr},
      {Zone::CREDITS, Zone::BLACKSMITH, nullptr},
      {Zone::CREDITS, Zone::CREDITS, nullptr},
      {Zone::CREDITS, Zone::GAME, nullptr},
  };
  // Five zones by five: a dropped or added row stops the build instead of quietly changing the
  // coverage.
  static_assert(std::size(table) == 25);
  for (const Cell& cell : table) {
    SCOPED_TRACE(std::string(NameOf(cell.from)) + " -> " + NameOf(cell.to));
    Camera camera;
    // Writing the zone directly puts the camera there without a flight, so the animator is still
    // at rest when the request comes.
    camera.flights->state = cell.from;
    int arrivals = 0;
    camera.Go(cell.to, arrivals);
    if (!cell.flight) {
      EXPECT_EQ(camera.animator->CurrentStateName(), kRest);
      EXPECT_EQ(camera.flights->state, cell.from);
      EXPECT_FALSE(camera.flights->IsFlying());
      // 120 frames are two seconds, well beyond the longest flight of 0.80 s, so a late arrival
      // would show up.
      camera.Frames(120);
      EXPECT_EQ(arrivals, 0);
      continue;
    }
    EXPECT_EQ(camera.animator->CurrentStateName(), cell.flight);
    EXPECT_EQ(camera.flights->state, cell.to) << "the zone changes as the flight begins";
    EXPECT_TRUE(camera.flights->IsFlying());
    const float length = LengthOf(cell.flight);
    // Stops just short of the arrival. The four frames below then carry it past: for 0.40 s, 23 +
    // 4 = 27 frames against the 24 the flight takes.
    camera.Frames(Camera::FramesWithin(length));
    EXPECT_EQ(arrivals, 0) << "before the flight's length has passed";
    EXPECT_TRUE(camera.flights->IsFlying());
    camera.Frames(4);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(camera.flights->IsFlying());
    // Another second shows that the arrival isn't reported again.
    camera.Frames(60);
    EXPECT_EQ(arrivals, 1);
  }
}

TEST(CameraAnimation, ASecondFlightDropsTheFirstArrivalAndAnIgnoredRequestKeepsIt) {
  {
    SCOPED_TRACE("second accepted flight");
    Camera camera;
    int toLevel = 0, toMenu = 0;
    camera.Go(Zone::LEVEL, toLevel);
    camera.Frames(5);
    // After 5 of about 18 frames the zone is already LEVEL, so this request is LEVEL to MENU and
    // is accepted. Its flight takes 0.55 s, about 33 frames, and the replaced arrival must stay
    // silent throughout the 120 that follow.
    camera.Go(Zone::MENU, toMenu);
    camera.Frames(120);
    EXPECT_EQ(toLevel, 0);
    EXPECT_EQ(toMenu, 1);
    EXPECT_EQ(camera.flights->state, Zone::MENU);
  }
  {
    SCOPED_TRACE("ignored request in flight");
    Camera camera;
    int toLevel = 0, ignored = 0;
    camera.Go(Zone::LEVEL, toLevel);
    camera.Frames(5);
    // From LEVEL, the zone held since the flight began, there is no way to CREDITS. The request
    // must leave both the running flight and its pending arrival alone.
    camera.Go(Zone::CREDITS, ignored);
    EXPECT_EQ(camera.animator->CurrentStateName(), "toLevel");
    camera.Frames(120);
    EXPECT_EQ(toLevel, 1);
    EXPECT_EQ(ignored, 0);
    EXPECT_EQ(camera.flights->state, Zone::LEVEL);
  }
}

TEST(CameraAnimation, TheCameraStartsAtTheMenuPlacement) {
  Camera camera({1.0f, 2.0f, -3.0f}, {20.0f, 90.0f, 0.0f});
  const glm::vec3 at = camera.object.Position();
  EXPECT_NEAR(at.x, 1.0f, 1e-5f);
  EXPECT_NEAR(at.y, 2.0f, 1e-5f);
  EXPECT_NEAR(at.z, -3.0f, 1e-5f);
  const glm::vec3 forward = camera.object.Forward();
  // Forward is +Z turned by the same Euler angles; comparing directions avoids depending on the
  // sign of a quaternion, as q and -q are the same rotation.
  const glm::vec3 expected = platform::Rotations::Euler({20.0f, 90.0f, 0.0f}) * glm::vec3(0.0f, 0.0f, 1.0f);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(forward[i], expected[i], 1e-5f);
  EXPECT_EQ(camera.flights->state, Zone::MENU);
  // The rig never hands the animator over, so the component has to have found it itself.
  EXPECT_EQ(camera.flights->animator.Get(), camera.animator);
}

}  // namespace

// How far the camera is in the game zone follows the flights in and out of it, and no other.
TEST(CameraAnimation, ThePresenceInAZoneRisesOnTheFlightInAndFallsOnTheFlightOut) {
  Camera camera;
  camera.flights->state = Zone::LEVEL;
  int arrivals = 0;
  // With no flight under way the presence is exactly 1 in the current zone and 0 elsewhere, hence
  // the comparisons without tolerance.
  EXPECT_EQ(camera.flights->Presence(Zone::GAME), 0.0f);
  EXPECT_EQ(camera.flights->Presence(Zone::LEVEL), 1.0f);
  camera.Go(Zone::GAME, arrivals);
  // Half of 0.65 s is 19.5 frames, cut to 19 and then 18. That is 0.30 s, or about 0.46 of the
  // flight, which the bounds of 0.4 and 0.5 enclose.
  const int half = Camera::FramesWithin(LengthOf("toGameZoneFromLevel") * 0.5f);
  camera.Frames(half);
  const float inbound = camera.flights->Presence(Zone::GAME);
  EXPECT_GT(inbound, 0.4f);
  EXPECT_LT(inbound, 0.5f);
  // What one zone gains the other loses, so the two presences add up to 1; a zone at neither end
  // stays at 0.
  EXPECT_NEAR(camera.flights->Presence(Zone::LEVEL), 1.0f - inbound, 1e-6f);
  EXPECT_EQ(camera.flights->Presence(Zone::MENU), 0.0f);
  camera.Frames(60);
  ASSERT_EQ(arrivals, 1);
  EXPECT_EQ(camera.flights->Presence(Zone::GAME), 1.0f);
  EXPECT_EQ(camera.flights->Presence(Zone::LEVEL), 0.0f);

  camera.Go(Zone::BLACKSMITH, arrivals);
  // About 14 frames of a 0.50 s flight are 0.47 of it, so the presence in the zone being left has
  // fallen to roughly 0.53.
  camera.Frames(Camera::FramesWithin(LengthOf("toBlacksmithFromGameArea") * 0.5f));
  const float outbound = camera.flights->Presence(Zone::GAME);
  EXPECT_GT(outbound, 0.5f);
  EXPECT_LT(outbound, 0.6f);
  EXPECT_EQ(camera.flights->Presence(Zone::LEVEL), 0.0f);
  camera.Frames(60);
  EXPECT_EQ(camera.flights->Presence(Zone::GAME), 0.0f);
  EXPECT_EQ(camera.flights->Presence(Zone::BLACKSMITH), 1.0f);
}
