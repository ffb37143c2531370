// How fast the game time of one scene runs against the presented frames: several frames of the normal length per
// presented frame, or none at all while paused, so that a fast battle plays out exactly as a slow one.
#pragma once

#include "platform/SceneSystem.h"

namespace platform {

class TimeControl final : public SceneSystem {
 public:
  static constexpr int MAX_SPEED = 8;

  explicit TimeControl(Scene&) {}

  // Frames of game time run for every presented frame, from 1 to MAX_SPEED.
  int Speed() const { return speed; }
  void SetSpeed(int framesPerPresentedFrame);
  // Paused, frames still run for the interface, but game time, fixed steps and timed routines stand still.
  bool Paused() const { return paused; }
  void SetPaused(bool value) { paused = value; }
  // What the loop that presents frames runs: one frame while paused, so that the interface still answers.
  int FramesPerPresentedFrame() const { return paused ? 1 : speed; }
  // Back to one frame per presented frame, running.
  void Reset();

 private:
  int speed = 1;
  bool paused = false;
};

}  // namespace platform
