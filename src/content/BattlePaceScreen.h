// Composes the battle's pace controls on the battle screen: the speed and pause buttons at the top, where the way
// back to the level map stands before a battle, and the pause panel with its Resume button, where the start stood
// before the battle.
#pragma once

#include "content/BattleScreens.h"
#include "platform/Scene.h"

class BattlePace;

namespace content {

class BattlePaceScreen {
 public:
  BattlePaceScreen() = delete;

  // Puts the pace on the interface root, which must be inactive.
  static BattlePace& Build(platform::Scene& scene, platform::GameObject& panel, const BattleScreenWiring& wiring);
};

}  // namespace content
