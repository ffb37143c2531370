// Test-facing steps that scripts take where the screens that lead there are not built yet: a story level on the
// board ready for planning, a reward collected, the blacksmith reached. Each does what that screen will do.
#pragma once

#include <optional>

#include "platform/Scene.h"

namespace app {

class ScriptShortcuts {
 public:
  ScriptShortcuts() = delete;

  // Story level `number` (from 1) built on the board as the level screen builds it, with the game zone's red gold
  // display and unit purchase panel shown; `redGold`, when given, replaces the level's budget through a refund or
  // charge of the difference. Throws std::runtime_error for a level that is not in the list.
  static void Level(platform::Scene& scene, int number, std::optional<int> redGold);
  // A victory's reward of `blueGold` collected: the coins fly to the wallet and the saved blue gold rises at once.
  static void Collect(platform::Scene& scene, int blueGold);
  // The arrival at the blacksmith: its panel shown and the current unit kind on display.
  static void Blacksmith(platform::Scene& scene);
};

}  // namespace app
