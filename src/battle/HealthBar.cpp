/*
 * SetMaxHealth sets the scale and fills the bar, so it comes before SetHealth, whose colour is
 * read from the slider's fill after the new value is in.
 */
#include "battle/HealthBar.h"

#include "platform/GameObject.h"

void HealthBar::OnCreate() { slider = GetComponent<platform::Slider>(); }

void HealthBar::SetMaxHealth(int health) {
  slider->SetMaxValue(static_cast<float>(health));
  slider->SetValue(static_cast<float>(health));
  fill->color = gradient.Evaluate(1.0f);
}

void HealthBar::SetHealth(int health) {
  slider->SetValue(static_cast<float>(health));
  fill->color = gradient.Evaluate(slider->NormalizedValue());
}
