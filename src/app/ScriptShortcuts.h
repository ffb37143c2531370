// Test-facing steps that scripts take to go straight to a place the screens lead to: a story level on the board
// ready for planning, a reward collected, the blacksmith reached. Each does what the screens do there.
#pragma once

#include <optional>

#include "content/GameScene.h"

namespace app {

class ScriptShortcuts {
 public:
  ScriptShortcuts() = delete;

  // Story level `number` (from 1) built on the board as the level screen builds it, and the arrival in the game
  // zone: the camera there with its animation off, the planning controls, purchase panel and red gold display
  // shown. `redGold`, when given, replaces the level's budget through a refund or charge of the difference. Throws
  // std::runtime_error for a level that is not in the list.
  static void Level(const content::GameSceneParts& parts, int number, std::optional<int> redGold);
  // A victory's reward of `blueGold` collected: the coins fly to the wallet and the saved blue gold rises at once.
  static void Collect(const content::GameSceneParts& parts, int blueGold);
  // The arrival at the blacksmith: its panel shown and the current unit kind on display.
  static void Blacksmith(const content::GameSceneParts& parts);
};

}  // namespace app
