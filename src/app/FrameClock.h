// Turns the real time between two drawn frames into whole game frames of one fixed length, so that a battle plays
// out the same at every display rate and through every stall: a slow display runs several a drawn frame, a fast
// one none on some.
#pragma once

namespace app {

class FrameClock {
 public:
  // The game time of every frame the window runs.
  static constexpr float FRAME_TIME = 1.0f / 60.0f;
  // A third of a second: a longer stall (a breakpoint, a phone busy elsewhere) slows the game down instead of
  // making it race through a burst of frames.
  static constexpr int MAX_FRAMES = 20;

  // The frames due after `realSeconds` more of real time, at most MAX_FRAMES; the first call runs one. The part
  // of a frame left over, ahead or behind, is carried to the next call.
  int FramesFor(double realSeconds);
  // The time until the next call is not caught up: that call runs one frame, as the first does. A window woken
  // from its rest by the player answers at once, without first running the still time it slept through.
  void Restart() { started = false; }

 private:
  bool started = false;
  double owed = 0.0;  // real seconds not yet run as frames
};

}  // namespace app
