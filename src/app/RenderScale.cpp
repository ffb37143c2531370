#include "app/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace app {

void RenderScale::Follow(platform::Graphics wanted, float lowestScale) {
  graphics = wanted;
  lowest = std::clamp(lowestScale, 0.01f, 1.0f);
  step = std::min(step, LowestStep());
}

int RenderScale::LowestStep() const {
  // The first step that reaches the points; Scale() holds it there.
  return static_cast<int>(std::ceil(std::log(lowest) / std::log(STEP) - 1e-4f));
}

float RenderScale::Scale() const {
  switch (graphics) {
    case platform::Graphics::SHARP:
      return 1.0f;
    case platform::Graphics::BATTERY:
      return lowest;
    case platform::Graphics::BALANCED:
      break;
  }
  return std::max(lowest, std::pow(STEP, static_cast<float>(step)));
}

void RenderScale::ObserveFrame(double seconds, double budgetSeconds) {
  if (graphics != platform::Graphics::BALANCED) return;
  ++judged;
  if (seconds > budgetSeconds * MISS_MARGIN) ++missed;
  // Judged early once enough frames were late that the rest cannot change the verdict: a slow phone reaches a
  // scale it can bear in a few seconds.
  if (judged == FRAMES_JUDGED || TooManyLate()) Judge();
}

bool RenderScale::TooManyLate() const { return missed >= LATE_FRAMES_TOO_MANY; }

void RenderScale::Judge() {
  const bool tooSlow = TooManyLate();
  const bool noMiss = missed == 0;
  judged = missed = 0;
  if (tooSlow) {
    calm = 0;
    if (trying) calmNeeded = std::min(calmNeeded * 2, MOST_CALM_JUDGEMENTS);
    trying = false;
    step = std::min(step + 1, LowestStep());
    return;
  }
  if (trying) {
    // The step up held.
    trying = false;
    calmNeeded = CALM_JUDGEMENTS;
  }
  calm = noMiss ? calm + 1 : 0;
  if (calm >= calmNeeded && step > 0) {
    --step;
    calm = 0;
    trying = true;
  }
}

}  // namespace app
