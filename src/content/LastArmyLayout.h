// Composes the Last Army button of the battle screen and the object that remembers the armies behind it.
#pragma once

#include "platform/Scene.h"

class DeskManager;
class LastArmyManager;

namespace content {

class LastArmyLayout {
 public:
  LastArmyLayout() = delete;

  // The button goes on the battle screen's panel, above the start button; it starts hidden.
  static LastArmyManager& Build(platform::Scene& scene, platform::GameObject& gamePanel, DeskManager& desk,
                                platform::GameObject& pnlUnitSelection);
};

}  // namespace content
