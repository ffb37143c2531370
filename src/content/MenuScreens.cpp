#include "content/MenuScreens.h"

#include <iterator>

#include "content/ScreenColours.h"
#include "content/SettingsScreen.h"
#include "content/Widgets.h"
#include "platform/Image.h"
#include "screens/OnBlacksmith.h"
#include "screens/OnCredits.h"
#include "screens/OnMenu.h"

namespace content {

const char* const MenuScreens::CREDITS[] = {
    "Made with our own small engine in C++20",
    "SDL2: window, input and sound (zlib licence)",
    "OpenGL ES 3.0 through Mesa (MIT licence)",
    "Recast & Detour: navigation (zlib licence)",
    "GLM: vector maths (MIT licence)",
    "nlohmann/json: JSON (MIT licence)",
    "stb_truetype: font rasterising (MIT or public domain)",
    "DejaVu Sans font (Bitstream Vera licence)",
    "GoogleTest (BSD-3-Clause), Google Benchmark (Apache-2.0)",
    "Built with GCC, CMake, Ninja and Emscripten on Debian",
    "Thank you for playing!",
};

namespace {

using platform::GameObject;

GameObject& BuildMenu(platform::Scene& scene, const MenuScreenPanels& panels, OnMenu& menu) {
  GameObject& panel = Widgets::Element(scene, "onMenu", panels.safeArea, Widgets::STRETCH);
  platform::Text& title =
      Widgets::Label(scene, "txtTitle", &panel, Anchoring::Fractions(0.05f, 0.74f, 0.95f, 0.86f), "Elvenguard", 150.0f);
  title.color = ScreenColours::TITLE;
  Widgets::Label(scene, "txtMotto", &panel, Anchoring::Fractions(0.05f, 0.69f, 0.95f, 0.74f),
                 "Hold the border against the undead", 44.0f);
  menu.btLevelZone = Widgets::TextButton(scene, "btLevelZone", &panel, Anchoring::Fractions(0.2f, 0.3f, 0.8f, 0.37f),
                                         ScreenColours::PRIMARY, "Play", 64.0f);
  menu.btBlacksmithZone =
      Widgets::TextButton(scene, "btBlacksmithZone", &panel, Anchoring::Fractions(0.2f, 0.21f, 0.8f, 0.28f),
                          ScreenColours::SECONDARY, "Blacksmith", 56.0f);
  menu.btCredits = Widgets::TextButton(scene, "btCredits", &panel, Anchoring::Fractions(0.2f, 0.12f, 0.8f, 0.19f),
                                       ScreenColours::QUIET, "Credits", 56.0f);
  return panel;
}

GameObject& BuildCredits(platform::Scene& scene, const MenuScreenPanels& panels, OnCredits& credits) {
  GameObject& panel = Widgets::Element(scene, "onCredits", panels.safeArea, Widgets::STRETCH);
  GameObject& box =
      Widgets::Box(scene, "pnlCredits", &panel, Anchoring::Fractions(0.05f, 0.16f, 0.95f, 0.9f), ScreenColours::PANEL);
  box.GetComponent<platform::Image>()->raycastTarget = false;
  platform::Text& title =
      Widgets::Label(scene, "txtTitle", &box, Anchoring::Fractions(0.05f, 0.9f, 0.95f, 0.98f), "Credits", 72.0f);
  title.color = ScreenColours::GOLD_TEXT;
  for (std::size_t i = 0; i < std::size(MenuScreens::CREDITS); ++i) {
    const float top = 0.88f - 0.078f * static_cast<float>(i);
    Widgets::Label(scene, "txtCredit", &box, Anchoring::Fractions(0.04f, top - 0.074f, 0.96f, top),
                   MenuScreens::CREDITS[i], 34.0f);
  }
  credits.btMenu = Widgets::TextButton(scene, "btMenu", &panel, Anchoring::Fractions(0.3f, 0.06f, 0.7f, 0.13f),
                                       ScreenColours::SECONDARY, "Back", 56.0f);
  return panel;
}

// The blacksmith's panel has its own title and upgrade rows; the ways out go at its foot.
void AddBlacksmithWays(platform::Scene& scene, const MenuScreenPanels& panels, OnBlacksmith& blacksmith) {
  GameObject& panel = *panels.onBlacksmith;
  blacksmith.btMenuZone =
      Widgets::TextButton(scene, "btMenuZone", &panel, Anchoring::Fractions(0.04f, 0.02f, 0.48f, 0.07f),
                          ScreenColours::QUIET, "Menu", 48.0f);
  blacksmith.btLevelZone =
      Widgets::TextButton(scene, "btLevelZone", &panel, Anchoring::Fractions(0.52f, 0.02f, 0.96f, 0.07f),
                          ScreenColours::SECONDARY, "Level Map", 48.0f);
}

}  // namespace

OnMenu& MenuScreens::Build(platform::Scene& scene, const MenuScreenPanels& panels) {
  auto& menu = panels.canvas->AddComponent<OnMenu>();
  auto& credits = panels.canvas->AddComponent<OnCredits>();
  auto& blacksmith = panels.canvas->AddComponent<OnBlacksmith>();
  GameObject& onMenu = BuildMenu(scene, panels, menu);
  GameObject& onCredits = BuildCredits(scene, panels, credits);
  AddBlacksmithWays(scene, panels, blacksmith);

  menu.onMenu = onMenu;
  menu.onLevel = panels.onLevel;
  menu.onBlacksmith = panels.onBlacksmith;
  menu.onCredits = onCredits;
  menu.pnlBlueGold = panels.pnlBlueGold;
  credits.onCredits = onCredits;
  credits.onMenu = onMenu;
  credits.pnlBlueGold = panels.pnlBlueGold;
  blacksmith.onBlacksmith = panels.onBlacksmith;
  blacksmith.onMenu = onMenu;
  blacksmith.onLevel = panels.onLevel;
  SettingsScreen::Build(scene, *panels.canvas, *panels.safeArea, onMenu, panels.pnlBlueGold);
  return menu;
}

}  // namespace content
