// What the arrival in a zone does, for tools and tests that go there directly instead of flying: the camera stands
// in the zone as a flight would have left it, and the zone's screen is set up as its arrival action sets it up.
#pragma once

#include "content/GameScene.h"

namespace content {

class ZoneArrivals {
 public:
  ZoneArrivals() = delete;

  // The planning phase of the level on the board: the camera in the game zone with its animation off, the battle
  // end panel hidden, the planning controls, the purchase panel and the red gold display shown.
  static void GameZone(const GameSceneParts& parts);
  // The blacksmith's panel shown, with the current unit kind on display.
  static void Blacksmith(const GameSceneParts& parts);
};

}  // namespace content
