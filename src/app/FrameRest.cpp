/*
 * Counts still frames in a row and stops at the resting threshold, so a long rest cannot overflow
 * the counter.
 */
#include "app/FrameRest.h"

namespace app {

void FrameRest::Observe(bool moving, bool animatingInView) {
  animating = animatingInView;
  if (moving) {
    stillFrames = 0;
  } else if (stillFrames < STILL_FRAMES_BEFORE_REST) {
    ++stillFrames;
  }
}

int FrameRest::FramesPerSecond(int fullRate) const {
  if (!Resting()) return fullRate;
  return animating ? ANIMATED_REST_FRAME_RATE : STILL_REST_FRAME_RATE;
}

}  // namespace app
