// The game's window: SDL with an OpenGL ES 3.0 context through EGL, resizable and aware of high pixel densities.
// It feeds the mouse and the first finger to the game's one pointer, and its size and orientation to
// platform::Screen. Offscreen it needs no display at all (SDL's offscreen driver), for screenshots and tests.
#pragma once

#include <memory>
#include <string>

namespace platform {
class Input;
}

namespace render {

struct WindowOptions {
  std::string title = "Elvenguard";
  // A phone held upright, in the desktop's units (the drawable may have more pixels); shrunk to fit a smaller
  // desktop.
  int width = 720;
  int height = 1280;
  bool offscreen = false;  // the first window of a process chooses the video driver for the process
  bool vsync = true;       // where the driver offers it
};

// What the player did with the window itself since the last look.
struct WindowEvents {
  bool closed = false;
  bool muteToggled = false;  // the M key
  bool any = false;          // any event at all: a press, a move, a new size, the window shown again
};

class Window {
 public:
  // Throws RenderError saying what SDL or the driver refused.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Takes every waiting event: presses, moves and releases of the left mouse button or the first finger go to
  // `input` in screen pixels with the origin at the bottom left; a new size goes to platform::Screen.
  WindowEvents PumpEvents(platform::Input& input);
  // Sleeps until an event arrives or `seconds` have passed, leaving the event for PumpEvents.
  void WaitForEvent(double seconds) const;
  // Whether an event waits for PumpEvents, without taking it.
  bool EventWaiting() const;
  // Shows what was drawn into the window's framebuffer.
  void Present();
  int DrawableWidth() const { return drawableWidth; }
  int DrawableHeight() const { return drawableHeight; }
  // Drawable pixels to the window's units (a page's CSS pixels): 1 on most desktops, the pixel ratio on a phone.
  float PixelsPerPoint() const;
  // Binds the window's own framebuffer, where Present takes the picture from.
  void BindFramebuffer() const;

 private:
  struct Handles;

  // Tells platform::Screen the drawable's size, its orientation and whether this is a phone.
  void UpdateScreen();
  void QueuePointer(platform::Input& input, int kind, float x, float y) const;

  std::unique_ptr<Handles> handles;
  int drawableWidth = 0;
  int drawableHeight = 0;
  long long finger = -1;  // the touch that drives the pointer, -1 while none does
  bool mouseDown = false;
};

}  // namespace render
