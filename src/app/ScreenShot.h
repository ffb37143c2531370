// Renders one picture offscreen, with no display needed, and writes it as a PNG file: what the window shows after
// some frames, or the scene after a script played as the scripted runner plays it.
#pragma once

#include "app/CommandLine.h"
#include "app/FrameClock.h"

namespace app {

class ScreenShot {
 public:
  // The window's frames, so that what runs here runs there frame for frame.
  static constexpr float FRAME_TIME = FrameClock::FRAME_TIME;

  // 0 when the picture was written, 1 when a script's expectation failed. Throws UsageError for a script that
  // cannot be read, ScriptError for a malformed one, render::RenderError when nothing can be rendered or written.
  static int Run(const CommandLine& commandLine);
};

}  // namespace app
