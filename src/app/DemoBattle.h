// A stand-in until the game's own screens exist, and only until then: the first story level on the board with a
// sample army of every kind, whose battle starts after a moment, so that the window has a battle to show.
#pragma once

#include "app/GameSession.h"

namespace app {

class DemoBattle {
 public:
  static constexpr float START_DELAY = 2.0f;  // seconds of game time with the armies standing ready

  // Builds the level and places the army in the session's scene.
  void Prepare(GameSession& session);
  // After each frame: starts the battle once the delay has passed; a reloaded scene is prepared anew.
  void AfterFrame(GameSession& session, bool reloaded);

 private:
  double startAt = 0.0;
  bool started = false;
};

}  // namespace app
