// Composes the ghost army: the board's container of ghosts and the button that buys them, in the Last Army
// button's place, which gives way while ghosts are shown.
#pragma once

#include "platform/Scene.h"

class DeskManager;
class GhostArmy;

namespace content {

class GhostArmyLayout {
 public:
  GhostArmyLayout() = delete;

  // The button goes on the battle screen's panel; it starts hidden.
  static GhostArmy& Build(platform::Scene& scene, platform::GameObject& gamePanel, DeskManager& desk,
                          platform::GameObject& pnlUnitSelection);
};

}  // namespace content
