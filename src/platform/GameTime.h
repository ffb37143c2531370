// The clock of one scene: game time advances only with the frames it runs.
#pragma once

#include <cstdint>

namespace platform {

struct GameTime {
  static constexpr float FIXED_DELTA_TIME = 0.02f;  // 50 Hz fixed steps
  // A long stall (a breakpoint, a suspended phone) must not make the game run
  // hundreds of fixed steps in one frame.
  static constexpr float MAX_DELTA_TIME = 1.0f / 3.0f;

  double time = 0.0;       // seconds of game time at the start of the current frame's steps
  float deltaTime = 0.0f;  // seconds since the previous frame
  double fixedTime = 0.0;  // game time of the last fixed step
  std::int64_t frameCount = 0;
  // Real seconds the frame stands for, paused or fast: what the interface and the camera move by.
  float unscaledDeltaTime = 0.0f;
};

}  // namespace platform
