// The game in its window: the scene drawn every frame, the mouse or a finger as the pointer, sounds on the audio
// device (M mutes them), frames held to FRAME_RATE with vsync where the driver has it.
#pragma once

#include <string>

#include "app/CommandLine.h"

namespace app {

class WindowedGame {
 public:
  static constexpr int FRAME_RATE = 60;

  // Returns the exit code; throws render::RenderError when no window can be opened.
  static int Run(const CommandLine& commandLine);
  // The font beside the executable.
  static std::string FontPath();
};

}  // namespace app
