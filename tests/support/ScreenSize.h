// A screen a test plays the game on: its size in pixels and the part no notch hides.
#pragma once

#include "platform/Rect.h"

namespace testing_support {

struct ScreenSize {
  int width, height;
  platform::Rect safeArea;  // empty: the whole screen
};

}  // namespace testing_support
