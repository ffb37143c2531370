// The device's screen: resolution, orientation, safe area and whether it is a phone; and the request to load the
// scene anew. One screen per process: a window reports its own, headless runs simulate a phone held upright.
#pragma once

#include "platform/Rect.h"

namespace platform {

// The platform's orientation values.
enum class ScreenOrientation {
  UNKNOWN = 0,
  PORTRAIT = 1,
  PORTRAIT_UPSIDE_DOWN = 2,
  LANDSCAPE_LEFT = 3,
  LANDSCAPE_RIGHT = 4
};

class Screen {
 public:
  static constexpr int DEFAULT_WIDTH = 1080;
  static constexpr int DEFAULT_HEIGHT = 1920;

  Screen() = delete;

  static int Width();
  static int Height();
  static ScreenOrientation Orientation();
  // In pixels, origin at the bottom left; the part of the screen that no notch or rounded corner hides.
  static Rect SafeArea();
  static bool IsMobile();

  // As a device rotation or a resized window does: the orientation follows the shape (portrait when taller than
  // wide, else landscape turned left) and the safe area becomes the whole screen.
  static void SetResolution(int width, int height);
  static void SetOrientation(ScreenOrientation orientation);
  static void SetSafeArea(const Rect& safeArea);
  static void SetMobile(bool mobile);
  // Back to the headless phone: DEFAULT_WIDTH × DEFAULT_HEIGHT, portrait, no notch, mobile.
  static void Reset();

  // The game asks; the loop that owns the scene destroys it and composes it again between two frames.
  static void RequestSceneReload();
  // True once per request.
  [[nodiscard]] static bool TakeSceneReloadRequest();
};

}  // namespace platform
