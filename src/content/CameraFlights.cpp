/*
 * Computes the camera's flights between zones as keyframe clips and gathers them, with a resting
 * pose, in one animator controller. Build goes through the pairs of zones, asks CameraAnimation
 * for the name of each flight and samples a curve between the two placements.
 */
#include "content/CameraFlights.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "content/ZonePlacements.h"
#include "screens/CameraAnimation.h"

namespace content {

namespace {

using Zone = CameraAnimationStates;

// A zone missing here gets no flights, even if PlacementOf knows it.
constexpr Zone kZones[] = {Zone::MENU, Zone::GAME, Zone::LEVEL, Zone::BLACKSMITH, Zone::CREDITS};
// 31 keys make 30 equal steps of about 0.042 seconds, with a key exactly at either end.
constexpr int kKeys = 31;
// How high a flight rises above the straight line between its ends, for each unit of distance flown; enough to
// pass over the keep, the trees and the forge between any two zones.
constexpr float kLiftPerDistance = 0.22f;
constexpr float kPi = 3.14159265f;

// Slow to leave, slow to land.
float EaseInOut(float t) { return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f; }

std::shared_ptr<platform::AnimationClip> Flight(const std::string& name, const ZonePlacement& from,
                                                const ZonePlacement& to) {
  auto clip = std::make_shared<platform::AnimationClip>(name, CameraFlights::FLIGHT_SECONDS, false);
  // A flight over a distance of 10 rises 2.2 at its middle.
  const float lift = glm::distance(from.position, to.position) * kLiftPerDistance;
  const glm::quat fromRotation = from.Rotation();
  const glm::quat toRotation = to.Rotation();
  std::vector<float> times;
  std::vector<glm::vec3> positions;
  std::vector<glm::quat> rotations;
  for (int i = 0; i < kKeys; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kKeys - 1);
    // A quarter of the time covers 0.0625 of the way, half covers 0.5, three quarters 0.9375.
    // Height and rotation follow the same value, so they keep step.
    const float eased = EaseInOut(t);
    glm::vec3 position = glm::mix(from.position, to.position, eased);
    position.y += std::sin(eased * kPi) * lift;
    times.push_back(t * CameraFlights::FLIGHT_SECONDS);
    positions.push_back(position);
    rotations.push_back(glm::normalize(glm::slerp(fromRotation, toRotation, eased)));
  }
  // The ends exactly, whatever the rounding of the curve on the way.
  positions.back() = to.position;
  rotations.back() = toRotation;
  // Copies the times, because the next call moves them away; the two calls must not swap their
  // arguments' handling.
  clip->AddPosition("", times, positions);
  clip->AddRotation("", std::move(times), std::move(rotations));
  return clip;
}

std::shared_ptr<platform::AnimationClip> Resting(const ZonePlacement& at) {
  auto clip = std::make_shared<platform::AnimationClip>(CameraFlights::RESTING_STATE, 1.0f, false);
  // A single key holds the same pose for the whole clip.
  clip->AddPosition("", {0.0f}, {at.position});
  clip->AddRotation("", {0.0f}, {at.Rotation()});
  return clip;
}

}  // namespace

const ZonePlacement& CameraFlights::PlacementOf(CameraAnimationStates zone) {
  switch (zone) {
    case Zone::GAME:
      return ZonePlacements::GAME;
    case Zone::LEVEL:
      return ZonePlacements::LEVEL;
    case Zone::BLACKSMITH:
      return ZonePlacements::BLACKSMITH;
    case Zone::CREDITS:
      return ZonePlacements::CREDITS;
    case Zone::MENU:
      // The menu shares the final return, which also catches a value outside the enum.
      break;
  }
  return ZonePlacements::MENU;
}

std::shared_ptr<const platform::AnimatorController> CameraFlights::Build() {
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->AddState(RESTING_STATE, Resting(ZonePlacements::MENU));
  for (Zone from : kZones)
    for (Zone to : kZones) {
      const std::string name(CameraAnimation::FlightName(from, to));
      // An empty name means there is no such flight, so the pair is skipped.
      if (!name.empty()) controller->AddState(name, Flight(name, PlacementOf(from), PlacementOf(to)));
    }
  return controller;
}

}  // namespace content
