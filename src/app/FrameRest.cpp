#include "app/FrameRest.h"

namespace app {

void FrameRest::Observe(bool moving) {
  if (moving) {
    stillFrames = 0;
  } else if (stillFrames < STILL_FRAMES_BEFORE_REST) {
    ++stillFrames;
  }
}

}  // namespace app
