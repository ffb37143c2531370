// Composes the screens of the menu, the credits and the blacksmith's ways out, and puts their components on the
// interface root, which must be inactive.
#pragma once

#include "content/Widgets.h"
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
  // The menu's buttons, from the top, and the way back at the foot of the screens it opens.
  static Anchoring MenuButton(int place);
  // Places the button at that place of the menu's column where a turned screen has it.
  static void TurnWithColumn(platform::GameObject& button, int place);
  static Anchoring BackButton();
};

}  // namespace content
