// Runs the game without a window for a fixed number of frames of fixed length.
#pragma once

#include "app/CommandLine.h"

namespace app {

class HeadlessGame {
 public:
  static constexpr float FRAME_TIME = 1.0f / 60.0f;

  // Returns the process exit code: 1 when a save of the data folder failed or was withheld, 0 otherwise.
  static int Run(const CommandLine& commandLine);
};

}  // namespace app
