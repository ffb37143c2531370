// Tells whether anything in a scene is moving or about to change on its own, so the window may rest while the
// picture stands still. Looping animations (a bobbing gem) alone do not count: they may go on at a low rate.
#pragma once

#include <string>

namespace platform {

class Scene;

class SceneMotion {
 public:
  SceneMotion() = delete;

  // What keeps the scene in motion after its last frame, in a few words: the pointer held or moved or events
  // waiting for it, routines waiting on time, a one-shot animation playing, a navigation agent walking, or the
  // name of an object whose component is a MotionSource in motion. Empty while the scene stands still.
  static std::string WhatMoves(Scene& scene);
  static bool InMotion(Scene& scene) { return !WhatMoves(scene).empty(); }
  // Whether a looping animation that changes its pose plays on an object near what the main camera shows (the
  // level map's gem): the window at rest still draws a few frames a second for it, and hardly any without one.
  static bool AnimatesInView(Scene& scene);
};

}  // namespace platform
