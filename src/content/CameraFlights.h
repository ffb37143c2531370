// The camera's animation state machine: a resting state at the menu and one flight per way between the zones, each
// an eased clip that rises over the scenery on the way and lands exactly on its target zone.
#pragma once

#include <memory>

#include "platform/AnimatorController.h"
#include "screens/CameraAnimationStates.h"

namespace content {

struct ZonePlacement;

class CameraFlights {
 public:
  // Every flight takes this long; a script that waits for one waits a little longer (`wait 1.3`).
  static constexpr float FLIGHT_SECONDS = 1.25f;
  // The state the camera rests in before its first flight.
  static constexpr const char* RESTING_STATE = "atMenu";

  CameraFlights() = delete;

  static std::shared_ptr<const platform::AnimatorController> Build();
  static const ZonePlacement& PlacementOf(CameraAnimationStates zone);
};

}  // namespace content
