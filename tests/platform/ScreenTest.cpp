/*
 * Checks how Screen's static state reacts to new resolutions and to reload requests. That state
 * outlives a test, so each one first brings it to a known start.
 */
#include <gtest/gtest.h>

#include "platform/Screen.h"

using platform::Screen;
using platform::ScreenOrientation;

namespace {

TEST(Screen, ANewResolutionTurnsTheOrientationToItsShapeAndClearsTheSafeArea) {
  Screen::Reset();
  Screen::SetSafeArea({0, 80, 1080, 1760});
  Screen::SetResolution(2400, 1080);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LANDSCAPE_LEFT);
  EXPECT_EQ(Screen::SafeArea(), (platform::Rect{0, 0, 2400, 1080}));
  // A square screen counts as portrait.
  Screen::SetResolution(1080, 1080);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::PORTRAIT);
  Screen::Reset();
  EXPECT_EQ(Screen::Width(), Screen::DEFAULT_WIDTH);
  EXPECT_EQ(Screen::Height(), Screen::DEFAULT_HEIGHT);
  EXPECT_TRUE(Screen::IsMobile());
}

TEST(Screen, AReloadRequestIsTakenOnce) {
  static_cast<void>(Screen::TakeSceneReloadRequest());  // none left over from another test
  Screen::RequestSceneReload();
  // A second request before the first is taken adds nothing, so one take clears both.
  Screen::RequestSceneReload();
  EXPECT_TRUE(Screen::TakeSceneReloadRequest());
  EXPECT_FALSE(Screen::TakeSceneReloadRequest());
}

}  // namespace
