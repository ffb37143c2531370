// Decides when the window may rest: once the scene has stood still for a moment with nothing from the player,
// frames drop to a few a second, and anything that moves or arrives brings back the full rate at once.
#pragma once

namespace app {

class FrameRest {
 public:
  // At rest with a looping animation in view: enough for a bobbing gem not to look frozen, and few enough that a
  // phone's software-drawn frames cost about 3% of a core at rest.
  static constexpr int ANIMATED_REST_FRAME_RATE = 3;
  // At rest with nothing animated in view: a heartbeat that shows whatever changes without saying so.
  static constexpr int STILL_REST_FRAME_RATE = 1;
  // Half a second at the full rate: what a press or a flight sets off in the frames after it still runs smoothly.
  static constexpr int STILL_FRAMES_BEFORE_REST = 30;

  // After each frame: whether the scene was in motion or the player or the window did anything, and whether a
  // looping animation is in view.
  void Observe(bool moving, bool animatingInView);
  bool Resting() const { return stillFrames >= STILL_FRAMES_BEFORE_REST; }
  int FramesPerSecond(int fullRate) const;

 private:
  int stillFrames = 0;
  bool animating = false;
};

}  // namespace app
