
/*
 * Builds the settings panel and its button on the menu, and adds the component for the left-handed
 * battle layout. Build keeps the controls in one OnSettings component on the canvas. The seven
 * switches come from a shared helper that works out their upright, nearly square and turned places
 * from a single number; they start without a caption, so their texts are kept to be filled in
 * later.
 */
#include "content/SettingsScreen.h"

#include "content/MenuScreens.h"
#include "content/ScreenColours.h"
#include "content/TypeScale.h"
#include "content/Widgets.h"
#include "platform/Image.h"
#include "screens/LeftHandedLayout.h"
#include "screens/OnSettings.h"

namespace content {

namespace {

using platform::GameObject;

// A switch is a button whose caption tells its state. Upright they stand in one column under the volume, in two on
// a nearly square screen; turned, five in a column of their own on the right and the last two under the volume: a
// thumb fits each.
platform::Text& Switch(platform::Scene& scene, const char* name, GameObject& box, int place,
                       platform::Ref<platform::Button>& button) {
  // Places 0 to 6 fit: the last has its top at 0.71 - 0.591 = 0.119 and ends at 0.034. A place 7
  // would end at about -0.065, below the box.
  const float top = 0.71f - 0.0985f * static_cast<float>(place);
  button = Widgets::TextButton(scene, name, &box, Anchoring::Fractions(0.08f, top - 0.085f, 0.92f, top),
                               ScreenColours::QUIET, "", TypeScale::BODY);
  const float squareLeft = place % 2 == 0 ? 0.08f : 0.51f;
  // The integer division puts two places in a row: 4 and 5 share the top 0.69 - 0.34 = 0.35, and 6
  // stands alone on the left of the next row.
  const float squareTop = 0.69f - 0.17f * static_cast<float>(place / 2);
  Widgets::InNearlySquare(*button->GetGameObject(),
                          Anchoring::Fractions(squareLeft, squareTop - 0.15f, squareLeft + 0.41f, squareTop));
  constexpr int kTurnedColumn = 5;
  // Place 4 ends the right column at 0.016. Places 5 and 6 start again on the left at 0.46 and
  // 0.24, under the turned slider, whose lower edge is at 0.49.
  const float turnedTop = place < kTurnedColumn ? 0.98f - 0.196f * static_cast<float>(place)
                                                : 0.46f - 0.22f * static_cast<float>(place - kTurnedColumn);
  const float turnedLeft = place < kTurnedColumn ? 0.52f : 0.04f;
  Widgets::InLandscape(*button->GetGameObject(),
                       Anchoring::Fractions(turnedLeft, turnedTop - 0.18f, turnedLeft + 0.44f, turnedTop));
  // Counts on the caption being the button's first child; a child put before it would break this.
  return *button->GetGameObject()->Children().front()->GetComponent<platform::Text>();
}

}  // namespace

OnSettings& SettingsScreen::Build(platform::Scene& scene, GameObject& canvas, GameObject& safeArea, GameObject& onMenu,
                                  GameObject* pnlBlueGold) {
  auto& settings = canvas.AddComponent<OnSettings>();
  settings.onMenu = onMenu;
  settings.pnlBlueGold = pnlBlueGold;
  // Place 3 is the column's fourth, below the three buttons MenuScreens makes.
  settings.btSettings = Widgets::TextButton(scene, "btSettings", &onMenu, MenuScreens::MenuButton(3),
                                            ScreenColours::QUIET, "Settings", TypeScale::LARGE);
  MenuScreens::TurnWithColumn(*settings.btSettings->GetGameObject(), 3);

  // Hangs from the safe area and not from onMenu, so the settings can show while the menu panel is
  // off.
  GameObject& panel = Widgets::Element(scene, "onSettings", &safeArea, Widgets::STRETCH);
  settings.onSettings = panel;
  GameObject& box = Widgets::Box(scene, "pnlSettings", &panel,
                                 {{0.06f, 0.0f}, {0.94f, 1.0f}, {0.0f, 192.0f}, {0.0f, -24.0f}}, ScreenColours::PANEL);
  box.GetComponent<platform::Image>()->raycastTarget = false;
  platform::Text& title = Widgets::Label(scene, "txtTitle", &box, Anchoring::Fractions(0.05f, 0.9f, 0.95f, 0.99f),
                                         "Settings", TypeScale::TITLE);
  title.color = ScreenColours::GOLD_TEXT;
  // Turned, the title, volume and slider end by 0.48, as the right column of switches starts at
  // 0.52.
  Widgets::InLandscape(*title.GetGameObject(), Anchoring::Fractions(0.04f, 0.84f, 0.48f, 0.98f));
  settings.txtVolume = Widgets::Label(scene, "txtVolume", &box, Anchoring::Fractions(0.08f, 0.82f, 0.92f, 0.9f),
                                      "Volume", TypeScale::TEXT);
  Widgets::InLandscape(*settings.txtVolume->GetGameObject(), Anchoring::Fractions(0.04f, 0.7f, 0.48f, 0.82f));
  settings.sldVolume =
      Widgets::Slider(scene, "sldVolume", &box, Anchoring::Fractions(0.12f, 0.72f, 0.88f, 0.81f), 0.0f, 1.0f, 1.0f);
  Widgets::InLandscape(*settings.sldVolume->GetGameObject(), Anchoring::Fractions(0.06f, 0.49f, 0.46f, 0.68f));
  // The panel is shorter on a nearly square screen: the slider keeps a thumb's height.
  Widgets::InNearlySquare(*settings.sldVolume->GetGameObject(),
                          {{0.12f, 0.772f}, {0.88f, 0.772f}, {0.0f, -72.0f}, {0.0f, 72.0f}});
  // The number decides the place in all three layouts, so changing it moves the switch in each of
  // them.
  settings.txtMute = Switch(scene, "btMute", box, 0, settings.btMute);
  settings.txtDamageNumbers = Switch(scene, "btDamageNumbers", box, 1, settings.btDamageNumbers);
  settings.txtFrameRate = Switch(scene, "btFrameRate", box, 2, settings.btFrameRate);
  settings.txtSideColours = Switch(scene, "btSideColours", box, 3, settings.btSideColours);
  settings.txtLeftHanded = Switch(scene, "btLeftHanded", box, 4, settings.btLeftHanded);
  settings.txtGraphics = Switch(scene, "btGraphics", box, 5, settings.btGraphics);
  settings.txtAskUnspentGold = Switch(scene, "btAskUnspentGold", box, 6, settings.btAskUnspentGold);
  settings.btBack = Widgets::TextButton(scene, "btBack", &panel, MenuScreens::BackButton(), ScreenColours::SECONDARY,
                                        "Back", TypeScale::LARGE);
  return settings;
}

// Each call adds another LeftHandedLayout, so one call should bring all the panels.
void SettingsScreen::AddLeftHandedLayout(GameObject& canvas, std::vector<GameObject*> battleControls) {
  auto& layout = canvas.AddComponent<LeftHandedLayout>();
  for (GameObject* controls : battleControls) layout.roots.emplace_back(controls);
}

}  // namespace content
