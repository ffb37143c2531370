/*
 * Turns presses and drags into a value within the range and moves the fill and handle to match.
 * Pointer input and changes of the bounds all pass through SetValue, which limits the value and
 * tells the listeners.
 */
#include "platform/Slider.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace platform {

Slider::Slider() { TakePointerEvents({PointerHook::DOWN, PointerHook::DRAG}); }

float Slider::NormalizedValue() const {
  return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetMinValue(float minimum) {
  minValue = minimum;
  SetValue(value);
  // Needed even if the value stayed the same, because its fraction moves with the bounds: 5 lies
  // halfway in 0 to 10 but at the start of 5 to 10.
  UpdateVisuals();
}

void Slider::SetMaxValue(float maximum) {
  maxValue = maximum;
  SetValue(value);
  UpdateVisuals();
}

void Slider::SetValue(float newValue) {
  // With the bounds crossed the minimum wins, so the value stays defined.
  const float held = std::max(minValue, std::min(newValue, maxValue));
  // Setting the same value again stays silent, so a drag held still does not call the listeners
  // repeatedly.
  if (held == value) return;
  value = held;
  UpdateVisuals();
  onValueChanged.Invoke(value);
}

void Slider::OnCreate() { UpdateVisuals(); }

void Slider::OnPointerDown(const PointerEvent& event) { SetFromPointer(event); }

void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event); }

// Maps the pointer's place along the rectangle to the range. In an area from 100 to 300, x = 250
// gives 0.75; reversed that is 0.25, so a range of 0 to 10 yields 2.5. Positions beyond the ends
// count as the ends.
void Slider::SetFromPointer(const PointerEvent& event) {
  const auto* rect = GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  glm::vec2 point;
  float distance;
  if (!interactable || !canvas || !canvas->ScreenToCanvasPoint(event.position, point, distance)) return;
  const Rect area = rect->CanvasRect();
  // Guards the division below.
  if (area.width <= 0.0f) return;
  const float along = std::clamp((point.x - area.x) / area.width, 0.0f, 1.0f);
  const float fraction = reversed ? 1.0f - along : along;
  SetValue(minValue + fraction * (maxValue - minValue));
}

void Slider::SetReversed(bool rightToLeft) {
  reversed = rightToLeft;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float fraction = HandleFraction();
  if (RectTransform* fill = fillRect.Get()) fill->anchorMax.x = fraction;
  if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = fraction;
}

}  // namespace platform
