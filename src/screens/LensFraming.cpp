#include "screens/LensFraming.h"

namespace {

// Smooth at both ends, as the flights that carry the camera in and out are.
float Ease(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

void LensFraming::OnLateUpdate() {
  platform::Camera::Frame frame;
  const auto add = [&frame](float presence, auto& framing) {
    if (presence <= 0.0f) return;
    const platform::Camera::Frame fit = framing.Framed();
    frame.scale += (fit.scale - 1.0f) * presence;
    frame.shift += fit.shift * presence;
  };
  const auto presence = [this](CameraAnimationStates zone) {
    return Ease(flights ? flights->Presence(zone) : (zone == CameraAnimationStates::GAME ? 1.0f : 0.0f));
  };
  if (board) add(presence(CameraAnimationStates::GAME), *board);
  if (levelMap) add(presence(CameraAnimationStates::LEVEL), *levelMap);
  lens->frame = frame;
}
