// Composes the Last Army button of the battle screen and the object that remembers the armies behind it.
#pragma once

#include "content/Widgets.h"
#include "platform/Scene.h"

class DeskManager;
class LastArmyManager;

namespace content {

class LastArmyLayout {
 public:
  LastArmyLayout() = delete;

  // Under the enemy's count, upright and turned; the ghost army's button takes the same place.
  static constexpr Anchoring PLACE{{1.0f, 1.0f}, {1.0f, 1.0f}, {-324.0f, -384.0f}, {-24.0f, -240.0f}};
  static void PlaceTurned(platform::GameObject& button);

  // The button goes on the battle screen's panel, above the start button; it starts hidden.
  static LastArmyManager& Build(platform::Scene& scene, platform::GameObject& gamePanel, DeskManager& desk,
                                platform::GameObject& pnlUnitSelection);
};

}  // namespace content
