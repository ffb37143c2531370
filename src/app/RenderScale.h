// How many pixels the 3D scene is drawn with, as a fraction of the screen's device pixels: never more than all of
// them, never fewer than the screen's size in points (a page's CSS pixels, the desktop's window units). Sharp keeps
// every device pixel and Battery the points; Balanced starts sharp, lowers the scale a step when too many frames
// miss their budget, and tries a step up again after a calm while, waiting twice as long after each try that the
// frames could not bear.
#pragma once

#include "platform/PlayerSettings.h"

namespace app {

class RenderScale {
 public:
  static constexpr float STEP = 0.8f;       // each step keeps this much of the width and the height
  static constexpr int FRAMES_JUDGED = 30;  // frames in one judgement, fewer when too many of them were late
  // More than one frame in four late: the player sees the stutter.
  static constexpr int LATE_FRAMES_TOO_MANY = FRAMES_JUDGED / 4 + 1;
  static constexpr float MISS_MARGIN = 1.25f;  // a frame this much over its budget missed it
  static constexpr int CALM_JUDGEMENTS = 4;    // judgements without a miss before a step up is tried
  static constexpr int MOST_CALM_JUDGEMENTS = 64;

  // `lowest` is the points over the device pixels, 1 on a screen with one pixel per point.
  void Follow(platform::Graphics graphics, float lowest);
  // One frame of an unbroken run, `seconds` after the one before, each allowed `budgetSeconds`.
  void ObserveFrame(double seconds, double budgetSeconds);
  // The frames stopped for a while (at rest, hidden): the next interval says nothing about the drawing.
  void Interrupt() { judged = missed = 0; }

  float Scale() const;

 private:
  int LowestStep() const;
  bool TooManyLate() const;
  void Judge();

  platform::Graphics graphics = platform::Graphics::BALANCED;
  float lowest = 1.0f;
  int step = 0;  // Balanced draws at STEP^step, held above `lowest`
  int judged = 0;
  int missed = 0;
  int calm = 0;  // judgements in a row without a miss
  int calmNeeded = CALM_JUDGEMENTS;
  bool trying = false;  // the last change was a step up that no judgement has borne out yet
};

}  // namespace app
