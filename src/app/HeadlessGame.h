// Runs the game without a window for a fixed number of frames of fixed length.
#pragma once

#include "app/CommandLine.h"
#include "app/FrameClock.h"

namespace app {

class HeadlessGame {
 public:
  // The window's frames, so that what runs here runs there frame for frame.
  static constexpr float FRAME_TIME = FrameClock::FRAME_TIME;

  // Returns the process exit code: 1 when a save of the data folder failed or was withheld, 0 otherwise.
  static int Run(const CommandLine& commandLine);
};

}  // namespace app
