
#include "content/BattlePaceScreen.h"

#include "battle/BattleStateController.h"
#include "content/ScreenColours.h"
#include "content/TypeScale.h"
#include "content/Widgets.h"
#include "core/GameDataController.h"
#include "platform/Image.h"
#include "screens/BattlePace.h"

namespace content {

BattlePace& BattlePaceScreen::Build(platform::Scene& scene, platform::GameObject& panel,
                                    const BattleScreenWiring& wiring) {
  auto& pace = wiring.canvas->AddComponent<BattlePace>();
  pace.battleStateController = wiring.battleStateController;
  pace.gameDataController = wiring.gameDataController;

  platform::GameObject& controls =
      Widgets::Element(scene, "pnlBattlePace", &panel, Anchoring::At({0.5f, 1.0f}, {0.0f, -264.0f}, {400.0f, 144.0f}));
  // Turned, at the top between the two sides' gold.
  Widgets::InLandscape(controls, Anchoring::At({0.5f, 1.0f}, {0.0f, -96.0f}, {400.0f, 144.0f}));
  // On a nearly square screen upright, beside the sliders, where the start stood before the battle.
  Widgets::InNearlySquare(controls, Anchoring::At({1.0f, 0.0f}, {-224.0f, 174.0f}, {400.0f, 144.0f}));
  pace.pnlBattlePace = controls;
  platform::Button& speed =
      Widgets::TextButton(scene, "btSpeed", &controls, Anchoring::Fractions(0.0f, 0.0f, 0.48f, 1.0f),
                          ScreenColours::SECONDARY, "\u00d71", TypeScale::BODY);
  pace.btSpeed = speed;
  pace.txtSpeed = speed.GetGameObject()->Find("Label")->GetComponent<platform::Text>();
  pace.btPause = Widgets::TextButton(scene, "btPause", &controls, Anchoring::Fractions(0.52f, 0.0f, 1.0f, 1.0f),
                                     ScreenColours::SECONDARY, "Pause", TypeScale::TEXT);

  // Where the start button stood before the battle, in each arrangement: the board is framed clear of it, so the
  // whole fight stays in view while it waits.
  platform::GameObject& paused =
      Widgets::Box(scene, "pnlPause", &panel, BattleScreens::START_BUTTON, ScreenColours::PANEL);
  Widgets::InLandscape(paused, BattleScreens::START_BUTTON_TURNED);
  Widgets::InNearlySquare(paused, BattleScreens::START_BUTTON_NEARLY_SQUARE);
  Widgets::InNearlySquareLandscape(paused, BattleScreens::START_BUTTON_NEARLY_SQUARE_TURNED);
  // Drags across the panel still pan the board; only its button takes the pointer.
  paused.GetComponent<platform::Image>()->raycastTarget = false;
  pace.pnlPause = paused;
  Widgets::Label(scene, "txtPaused", &paused, Anchoring::Fractions(0.03f, 0.0f, 0.45f, 1.0f), "Paused",
                 TypeScale::BODY);
  pace.btResume = Widgets::TextButton(scene, "btResume", &paused, Anchoring::Fractions(0.48f, 0.08f, 0.97f, 0.92f),
                                      ScreenColours::PRIMARY, "Resume", TypeScale::BODY);
  return pace;
}

}  // namespace content
