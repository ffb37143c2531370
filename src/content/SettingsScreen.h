// Composes the settings panel over the menu and puts its component on the interface root, which must be inactive.
#pragma once

#include <vector>

#include "platform/Scene.h"

class OnSettings;

namespace content {

class SettingsScreen {
 public:
  SettingsScreen() = delete;

  // `onMenu` is the menu panel the settings cover; its Settings button goes on it. The blue gold display makes room.
  static OnSettings& Build(platform::Scene& scene, platform::GameObject& canvas, platform::GameObject& safeArea,
                           platform::GameObject& onMenu, platform::GameObject* pnlBlueGold);
  // The left-handed layout mirrors these panels of the battle screen.
  static void AddLeftHandedLayout(platform::GameObject& canvas, std::vector<platform::GameObject*> battleControls);
};

}  // namespace content
