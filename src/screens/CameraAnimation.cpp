/*
 * Turns a request for a zone into a named animation state, looked up in a table by the zone the
 * camera counts as being in and the one asked for. Go changes `state` at take-off and keeps the
 * zone left behind in `departure`; Presence blends the two while `flying` is set. A routine waits
 * out the animation, then clears the flag and runs the arrival action. A request whose pair has no
 * row in the table is dropped, and its action with it.
 */
#include "screens/CameraAnimation.h"

#include <algorithm>

#include "platform/Contract.h"
#include "platform/GameObject.h"
#include "platform/Rotations.h"

namespace {

using Zone = CameraAnimationStates;

// `name` views a string literal, so what FlightName returns stays valid for the whole run.
struct Flight {
  Zone from;
  Zone to;
  std::string_view name;
};

// Every cell of the zone table that is not ignored.
constexpr Flight kFlights[] = {
    {Zone::MENU, Zone::LEVEL, "toLevel"},
    {Zone::MENU, Zone::BLACKSMITH, "toBlacksmith"},
    {Zone::MENU, Zone::CREDITS, "toCredits"},
    {Zone::GAME, Zone::LEVEL, "toLevelFromGameZone"},
    {Zone::GAME, Zone::BLACKSMITH, "toBlacksmithFromGameArea"},
    {Zone::LEVEL, Zone::MENU, "toMenuFromLevel"},
    {Zone::LEVEL, Zone::BLACKSMITH, "toBlacksmithFromLevel"},
    {Zone::LEVEL, Zone::GAME, "toGameZoneFromLevel"},
    {Zone::BLACKSMITH, Zone::MENU, "toMenuFromBlacksmith"},
    {Zone::BLACKSMITH, Zone::LEVEL, "toLevelFromBlacksmith"},
    {Zone::CREDITS, Zone::MENU, "toMenuFromCredits"},
};

}  // namespace

void CameraAnimation::OnCreate() {
  platform::GameObject& camera = *GetGameObject();
  animator = camera.GetComponent<platform::Animator>();
  camera.SetPosition(menuPosition);
  camera.SetRotation(platform::Rotations::Euler(menuRotation));
}

std::string_view CameraAnimation::FlightName(CameraAnimationStates from, CameraAnimationStates to) {
  for (const Flight& flight : kFlights)
    if (flight.from == from && flight.to == to) return flight.name;
  return {};
}

void CameraAnimation::GoMenuZone(ArrivalAction onComplete) { Go(Zone::MENU, std::move(onComplete)); }
void CameraAnimation::GoLevelZone(ArrivalAction onComplete) { Go(Zone::LEVEL, std::move(onComplete)); }
void CameraAnimation::GoBlacksmithZone(ArrivalAction onComplete) { Go(Zone::BLACKSMITH, std::move(onComplete)); }
void CameraAnimation::GoCreditsZone(ArrivalAction onComplete) { Go(Zone::CREDITS, std::move(onComplete)); }
void CameraAnimation::GoGameZone(ArrivalAction onComplete) { Go(Zone::GAME, std::move(onComplete)); }

void CameraAnimation::Go(CameraAnimationStates zone, ArrivalAction onComplete) {
  // `state` is already the destination of a flight in the air: with MENU to LEVEL still flying, a
  // request for GAME plays "toGameZoneFromLevel".
  const std::string_view flight = FlightName(state, zone);
  if (flight.empty()) return;
  // A flight the camera's animations lack would leave the player between zones with no panel shown.
  const bool played = animator->Play(flight);
  PLATFORM_EXPECT(played, "the camera's animations hold every flight between zones");
  departure = state;
  state = zone;
  // A flight asked for meanwhile replaces the one in the air, and its arrival with it.
  StopAllRoutines();
  flying = true;
  StartRoutine(CheckAnimationCompleted(std::move(onComplete)));
}

// A quarter of the way from MENU to LEVEL, LEVEL gives 0.25, MENU 0.75 and the other zones 0.
float CameraAnimation::Presence(CameraAnimationStates zone) const {
  if (!flying) return state == zone ? 1.0f : 0.0f;
  const float flown = std::clamp(animator->CurrentStateNormalizedTime(), 0.0f, 1.0f);
  if (state == zone) return flown;
  return departure == zone ? 1.0f - flown : 0.0f;
}

platform::Routine CameraAnimation::CheckAnimationCompleted(ArrivalAction onComplete) {
  co_await platform::WaitEndOfFrame{};
  co_await platform::WaitSeconds{animator->CurrentStateLength()};
  // Cleared before the action runs, so that a flight the action starts keeps its own flag.
  flying = false;
  if (onComplete) onComplete();
}
