// Composes the screens of the menu, the credits and the blacksmith's ways out, and puts their components on the
// interface root, which must be inactive.
#pragma once

#include "platform/Scene.h"

class OnMenu;

namespace content {

struct MenuScreenPanels {
  platform::GameObject* canvas = nullptr;
  platform::GameObject* safeArea = nullptr;
  platform::GameObject* pnlBlueGold = nullptr;
  platform::GameObject* onLevel = nullptr;
  platform::GameObject* onBlacksmith = nullptr;
};

class MenuScreens {
 public:
  MenuScreens() = delete;

  // The credits: what the game is built with, and under which licences.
  static const char* const CREDITS[];

  static OnMenu& Build(platform::Scene& scene, const MenuScreenPanels& panels);
};

}  // namespace content
