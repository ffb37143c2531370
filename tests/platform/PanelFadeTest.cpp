#include <gtest/gtest.h>

#include "platform/PanelFade.h"
#include "platform/Scene.h"

namespace {

// Real time drives it: a paused game (no game time) still fades its panels in.
TEST(PanelFade, RisesFromNothingOverItsDurationEachTimeItIsShown) {
  platform::Scene scene;
  platform::GameObject& panel = scene.CreateObject("panel");
  auto& fade = panel.AddComponent<platform::PanelFade>();
  fade.duration = 0.2f;
  EXPECT_FLOAT_EQ(fade.Alpha(), 0.0f);
  scene.RunFrame(0.0f, 0.05f);
  EXPECT_NEAR(fade.Alpha(), 0.25f, 1e-5f);
  scene.RunFrame(0.0f, 0.1f);
  EXPECT_NEAR(fade.Alpha(), 0.75f, 1e-5f);
  scene.RunFrame(0.0f, 0.1f);
  EXPECT_FLOAT_EQ(fade.Alpha(), 1.0f);
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_FLOAT_EQ(fade.Alpha(), 0.0f);
}

}  // namespace
