

/*
 * Builds the menu and credits panels, adds the two ways out to a blacksmith panel that already
 * exists, and joins the screens to one another. Build puts the components on the canvas, lets the
 * helpers make the panels and store the buttons in those components, and then fills in the panel
 * references, since the menu and the credits each need the other's panel. The menu's buttons take
 * their places from one column formula, which the settings screen uses for its button too.
 */
#include "content/MenuScreens.h"

#include <iterator>

#include "content/ScreenColours.h"
#include "content/SettingsScreen.h"
#include "content/TypeScale.h"
#include "content/Widgets.h"
#include "platform/Image.h"
#include "screens/OnBlacksmith.h"
#include "screens/OnCredits.h"
#include "screens/OnMenu.h"

namespace content {

// The header leaves the bounds open, so the length is known only from here on: code that calls
// std::size on the array has to stand below this definition. The lines show in this order, and the
// box has room for these eleven and no twelfth.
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

}  // namespace

// Reaches from 24 to 168 above the foot, 72 either side of 96. The credits and settings boxes
// start at 192, which leaves 24 free; a taller button needs those boxes raised too.
Anchoring MenuScreens::BackButton() { return Anchoring::At({0.5f, 0.0f}, {0.0f, 96.0f}, {400.0f, 144.0f}); }

namespace {

// Turned, the column steps aside for today's challenge: it fills the screen's height.
constexpr float kTurnedColumnX = -330.0f;
// The challenge is 720 wide and the column 600, so they meet at x = -30 (-330 + 300 and 330 -
// 360). The challenge's own button is only 600 wide, from 30 to 630, so 60 stay free between the
// buttons.
constexpr float kTurnedChallengeX = 330.0f;

// Place 0 is centred 90 above the middle and each further place 168 lower: 90, -78, -246, -414.
// The buttons are 150 tall, so 18 stay free between neighbours. The place is not checked.
Anchoring ColumnPlace(float x, int place) {
  return Anchoring::At({0.5f, 0.5f}, {x, 90.0f - 168.0f * static_cast<float>(place)}, {600.0f, 150.0f});
}

}  // namespace

Anchoring MenuScreens::MenuButton(int place) { return ColumnPlace(0.0f, place); }

void MenuScreens::TurnWithColumn(GameObject& button, int place) {
  Widgets::InLandscape(button, ColumnPlace(kTurnedColumnX, place));
}

namespace {

// Today's challenge with its line: under the column upright, beside its first button turned.
void AddChallenge(platform::Scene& scene, GameObject& panel, OnMenu& menu) {
  // Upright its top is at -605 + 105 = -500, just under the column's fourth button, which ends at
  // -414 - 75 = -489. A fifth button would need this moved.
  GameObject& challenge =
      Widgets::Element(scene, "pnlChallenge", &panel, Anchoring::At({0.5f, 0.5f}, {0.0f, -605.0f}, {720.0f, 210.0f}));
  // At y = 60 the top edge is 165, the same as that of the column's first button (90 + 75), so the
  // two buttons line up.
  Widgets::InLandscape(challenge, Anchoring::At({0.5f, 0.5f}, {kTurnedChallengeX, 60.0f}, {720.0f, 210.0f}));
  menu.openColour = ScreenColours::CHALLENGE;
  // Set before the button is made, which takes its first colour from here: the challenge looks
  // locked until it is given openColour.
  menu.lockedColour = ScreenColours::DISABLED;
  menu.btChallenge = Widgets::TextButton(scene, "btChallenge", &challenge,
                                         {{0.5f, 1.0f}, {0.5f, 1.0f}, {-300.0f, -150.0f}, {300.0f, 0.0f}},
                                         menu.lockedColour, "Daily Challenge", TypeScale::LARGE);
  menu.txtChallenge = Widgets::Label(scene, "txtChallenge", &challenge, Anchoring::Fractions(0.0f, 0.0f, 1.0f, 0.28f),
                                     "", TypeScale::CAPTION);
}

GameObject& BuildMenu(platform::Scene& scene, const MenuScreenPanels& panels, OnMenu& menu) {
  GameObject& panel = Widgets::Element(scene, "onMenu", panels.safeArea, Widgets::STRETCH);
  // A column in the middle that fits the height of a turned phone, so both ways up share it.
  platform::Text& title =
      Widgets::Label(scene, "txtTitle", &panel, Anchoring::At({0.5f, 0.5f}, {0.0f, 380.0f}, {900.0f, 180.0f}),
                     "Elvenguard", TypeScale::DISPLAY);
  title.color = ScreenColours::TITLE;
  GameObject& motto =
      *Widgets::Label(scene, "txtMotto", &panel, Anchoring::At({0.5f, 0.5f}, {0.0f, 260.0f}, {900.0f, 70.0f}),
                      "Hold the border against the undead", TypeScale::TEXT)
           .GetGameObject();
  // A turned nearly square screen is narrower: the name comes down a little, clear of the gold display in the corner.
  Widgets::InNearlySquareLandscape(*title.GetGameObject(),
                                   Anchoring::At({0.5f, 0.5f}, {0.0f, 350.0f}, {900.0f, 150.0f}));
  Widgets::InNearlySquareLandscape(motto, Anchoring::At({0.5f, 0.5f}, {0.0f, 232.0f}, {900.0f, 70.0f}));
  menu.btLevelZone = Widgets::TextButton(scene, "btLevelZone", &panel, MenuScreens::MenuButton(0),
                                         ScreenColours::PRIMARY, "Play", TypeScale::HEADING);
  menu.btBlacksmithZone = Widgets::TextButton(scene, "btBlacksmithZone", &panel, MenuScreens::MenuButton(1),
                                              ScreenColours::SECONDARY, "Blacksmith", TypeScale::LARGE);
  menu.btCredits = Widgets::TextButton(scene, "btCredits", &panel, MenuScreens::MenuButton(2), ScreenColours::QUIET,
                                       "Credits", TypeScale::LARGE);
  // The index in this array is the place, so the order has to match the numbers given to
  // MenuButton above. The settings button, place 3, does not exist yet and gets its turned place
  // in SettingsScreen::Build.
  const platform::Button* column[] = {menu.btLevelZone.Get(), menu.btBlacksmithZone.Get(), menu.btCredits.Get()};
  for (std::size_t place = 0; place < std::size(column); ++place)
    MenuScreens::TurnWithColumn(*column[place]->GetGameObject(), static_cast<int>(place));
  AddChallenge(scene, panel, menu);
  return panel;
}

GameObject& BuildCredits(platform::Scene& scene, const MenuScreenPanels& panels, OnCredits& credits) {
  GameObject& panel = Widgets::Element(scene, "onCredits", panels.safeArea, Widgets::STRETCH);
  GameObject& box = Widgets::Box(scene, "pnlCredits", &panel,
                                 {{0.05f, 0.0f}, {0.95f, 1.0f}, {0.0f, 192.0f}, {0.0f, -24.0f}}, ScreenColours::PANEL);
  box.GetComponent<platform::Image>()->raycastTarget = false;
  platform::Text& title = Widgets::Label(scene, "txtTitle", &box, Anchoring::Fractions(0.05f, 0.9f, 0.95f, 0.98f),
                                         "Credits", TypeScale::TITLE);
  title.color = ScreenColours::GOLD_TEXT;
  for (std::size_t i = 0; i < std::size(MenuScreens::CREDITS); ++i) {
    // Each line is 0.074 high, in steps of 0.078. The eleventh (i = 10) runs from 0.10 down to
    // 0.026; a twelfth would end at -0.052, outside the box.
    const float top = 0.88f - 0.078f * static_cast<float>(i);
    Widgets::Label(scene, "txtCredit", &box, Anchoring::Fractions(0.04f, top - 0.074f, 0.96f, top),
                   MenuScreens::CREDITS[i], TypeScale::CAPTION);
  }
  credits.btMenu = Widgets::TextButton(scene, "btMenu", &panel, MenuScreens::BackButton(), ScreenColours::SECONDARY,
                                       "Back", TypeScale::LARGE);
  return panel;
}

// The blacksmith's panel has its own title and upgrade rows; the ways out go at its foot.
void AddBlacksmithWays(platform::Scene& scene, const MenuScreenPanels& panels, OnBlacksmith& blacksmith) {
  GameObject& panel = *panels.onBlacksmith;
  blacksmith.btMenuZone =
      Widgets::TextButton(scene, "btMenuZone", &panel, {{0.0f, 0.0f}, {0.5f, 0.0f}, {24.0f, 24.0f}, {-12.0f, 168.0f}},
                          ScreenColours::QUIET, "Menu", TypeScale::BODY);
  Widgets::InLandscape(*blacksmith.btMenuZone->GetGameObject(),
                       {{0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 24.0f}, {348.0f, 168.0f}});
  // Upright on a nearly square screen, beside the last upgrade row, which comes down to the foot.
  Widgets::InNearlySquare(*blacksmith.btMenuZone->GetGameObject(),
                          {{0.5f, 0.0f}, {0.75f, 0.0f}, {12.0f, 24.0f}, {-6.0f, 174.0f}});
  blacksmith.btLevelZone =
      Widgets::TextButton(scene, "btLevelZone", &panel, {{0.5f, 0.0f}, {1.0f, 0.0f}, {12.0f, 24.0f}, {-24.0f, 168.0f}},
                          ScreenColours::SECONDARY, "Level Map", TypeScale::BODY);
  // Turned, the two ways stack in the lower left corner, both 324 wide: this one starts at 192, 24
  // above the menu button's top at 168.
  Widgets::InLandscape(*blacksmith.btLevelZone->GetGameObject(),
                       {{0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 192.0f}, {348.0f, 336.0f}});
  Widgets::InNearlySquare(*blacksmith.btLevelZone->GetGameObject(),
                          {{0.75f, 0.0f}, {1.0f, 0.0f}, {6.0f, 24.0f}, {-24.0f, 174.0f}});
}

}  // namespace

// The canvas, safeArea and onBlacksmith of the panels must be set, since they are dereferenced on
// the way; onLevel and pnlBlueGold are only handed on.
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
  // Has to follow BuildMenu, because it puts its button on the finished menu panel.
  SettingsScreen::Build(scene, *panels.canvas, *panels.safeArea, onMenu, panels.pnlBlueGold);
  return menu;
}

}  // namespace content
