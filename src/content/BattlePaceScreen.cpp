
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

  // Under the pace buttons, over the far half of the board, which stands still while it shows.
  platform::GameObject& paused = Widgets::Box(
      scene, "pnlPause", &panel, Anchoring::At({0.5f, 1.0f}, {0.0f, -560.0f}, {520.0f, 360.0f}), ScreenColours::PANEL);
  Widgets::InLandscape(paused, Anchoring::At({0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 360.0f}));
  // Drags across the panel still pan the board; only its button takes the pointer.
  paused.GetComponent<platform::Image>()->raycastTarget = false;
  pace.pnlPause = paused;
  Widgets::Label(scene, "txtPaused", &paused, Anchoring::Fractions(0.05f, 0.55f, 0.95f, 0.95f), "Paused",
                 TypeScale::HEADING);
  pace.btResume = Widgets::TextButton(scene, "btResume", &paused, Anchoring::Fractions(0.15f, 0.06f, 0.85f, 0.5f),
                                      ScreenColours::PRIMARY, "Resume", TypeScale::BODY);
  return pace;
}

}  // namespace content
