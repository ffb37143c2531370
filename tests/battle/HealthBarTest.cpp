/*
 * Checks how a HealthBar turns maximum and current health into its slider's value and its fill's
 * colour. Each case builds a new Bar, sets the maximum first and then the health, and compares
 * both with the expected fraction.
 */
#include <gtest/gtest.h>

#include "battle/HealthBar.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Slider.h"

namespace {

const platform::Gradient kRedToGreen({{0.0f, {1.0f, 0.0f, 0.0f, 1.0f}}, {1.0f, {0.0f, 1.0f, 0.0f, 1.0f}}});

struct Bar {
  platform::Scene scene;
  platform::GameObject& object = scene.CreateObject("HealthBar");
  // Has to be added before the HealthBar below, which looks for a slider on its own object when it
  // is created.
  platform::Slider& slider = object.AddComponent<platform::Slider>();
  platform::Image& fill = scene.CreateObject("Fill", &object).AddComponent<platform::Image>();
  HealthBar& bar = object.AddComponent<HealthBar>();

  Bar() {
    bar.gradient = kRedToGreen;
    bar.fill = fill;
  }
};

TEST(HealthBar, FillsFromItsOwnSliderAndColoursTheFillByTheFraction) {
  struct Case {
    const char* what;
    int maximum, health;
    float fraction;
  };
  const Case cases[] = {
      {"full", 100, 100, 1.0f},
      {"part", 100, 40, 0.4f},
      {"nothing left", 100, 0, 0.0f},
      {"below nothing", 100, -2, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bar bar;
    ASSERT_EQ(bar.bar.slider.Get(), &bar.slider) << "taken from its own object at creation";
    bar.bar.SetMaxHealth(c.maximum);
    // Setting the maximum alone already fills the bar, before any SetHealth.
    EXPECT_EQ(bar.fill.color, kRedToGreen.Evaluate(1.0f));
    EXPECT_FLOAT_EQ(bar.slider.Value(), static_cast<float>(c.maximum));
    bar.bar.SetHealth(c.health);
    EXPECT_FLOAT_EQ(bar.slider.NormalizedValue(), c.fraction);
    EXPECT_EQ(bar.fill.color, kRedToGreen.Evaluate(c.fraction));
  }
}

}  // namespace
