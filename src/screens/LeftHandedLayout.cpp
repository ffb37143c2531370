#include "screens/LeftHandedLayout.h"

#include "platform/Button.h"
#include "platform/PlayerSettings.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Slider.h"

namespace {

bool HoldsControls(const platform::GameObject& object) {
  if (object.GetComponent<platform::Button>() || object.GetComponent<platform::Slider>()) return true;
  for (const auto& child : object.Children())
    if (HoldsControls(*child)) return true;
  return false;
}

// Only what the thumb presses moves: read-outs and the captions inside a control stay where they are. Mirroring twice
// gives the layout back as it was, so switching off needs no copy of the old anchors.
void Mirror(platform::GameObject& object) {
  if (!HoldsControls(object)) return;
  if (auto* rect = object.GetComponent<platform::RectTransform>()) {
    rect->Place(rect->Own().MirroredX());
    for (auto* other : {&rect->landscape, &rect->nearlySquare, &rect->nearlySquareLandscape})
      if (auto& placement = *other) placement = placement->MirroredX();
  }
  // A slider lays out its own fill and handle, and still rises from left to right.
  if (object.GetComponent<platform::Slider>()) return;
  for (const auto& child : object.Children()) Mirror(*child);
}

}  // namespace

void LeftHandedLayout::OnUpdate() {
  const bool wanted =
      platform::PlayerSettings::Current().leftHanded && platform::Screen::Width() > platform::Screen::Height();
  if (wanted == mirrored) return;
  for (const auto& root : roots)
    if (root) Mirror(*root);
  mirrored = wanted;
}
