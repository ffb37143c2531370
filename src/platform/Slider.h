// A horizontal slider: a value held inside [minimum, maximum] that the pointer sets by pressing or dragging along
// the slider's rectangle, left to right, or right to left when reversed. Listeners hear every change of the value,
// whoever makes it.
#pragma once

#include "platform/Component.h"
#include "platform/Listeners.h"
#include "platform/Ref.h"

namespace platform {

class RectTransform;

class Slider final : public Component {
 public:
  // Kept in step with the value for drawing: the fill reaches from the left to the handle, which stands on the value.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  bool interactable = true;
  // The minimum at the right end and the maximum at the left.
  bool reversed = false;
  Listeners<float> onValueChanged;

  Slider();

  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  float Value() const { return value; }
  // 0 at the minimum, 1 at the maximum; 0 when the range is empty.
  float NormalizedValue() const;
  // How far along from the left end the handle stands, 0 to 1.
  float HandleFraction() const { return reversed ? 1.0f - NormalizedValue() : NormalizedValue(); }
  void SetReversed(bool rightToLeft);

  // Each holds the value inside the range and tells the listeners when that changes it.
  void SetMinValue(float minimum);
  void SetMaxValue(float maximum);
  void SetValue(float newValue);

  void OnCreate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void VisitReferences(RefVisitor& visit) override { visit(fillRect)(handleRect); }

 private:
  void SetFromPointer(const PointerEvent& event);
  void UpdateVisuals();

  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
};

}  // namespace platform
