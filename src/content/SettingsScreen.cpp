#include "content/SettingsScreen.h"

#include "content/ScreenColours.h"
#include "content/Widgets.h"
#include "platform/Image.h"
#include "screens/LeftHandedLayout.h"
#include "screens/OnSettings.h"

namespace content {

namespace {

using platform::GameObject;

// A switch is a button whose caption tells its state.
platform::Text& Switch(platform::Scene& scene, const char* name, GameObject& box, float top,
                       platform::Ref<platform::Button>& button) {
  button = Widgets::TextButton(scene, name, &box, Anchoring::Fractions(0.08f, top - 0.12f, 0.92f, top),
                               ScreenColours::QUIET, "", 48.0f);
  return *button->GetGameObject()->Children().front()->GetComponent<platform::Text>();
}

}  // namespace

OnSettings& SettingsScreen::Build(platform::Scene& scene, GameObject& canvas, GameObject& safeArea, GameObject& onMenu,
                                  GameObject* pnlBlueGold) {
  auto& settings = canvas.AddComponent<OnSettings>();
  settings.onMenu = onMenu;
  settings.pnlBlueGold = pnlBlueGold;
  settings.btSettings =
      Widgets::TextButton(scene, "btSettings", &onMenu, Anchoring::Fractions(0.2f, 0.03f, 0.8f, 0.10f),
                          ScreenColours::QUIET, "Settings", 56.0f);

  GameObject& panel = Widgets::Element(scene, "onSettings", &safeArea, Widgets::STRETCH);
  settings.onSettings = panel;
  GameObject& box = Widgets::Box(scene, "pnlSettings", &panel, Anchoring::Fractions(0.06f, 0.16f, 0.94f, 0.97f),
                                 ScreenColours::PANEL);
  box.GetComponent<platform::Image>()->raycastTarget = false;
  platform::Text& title =
      Widgets::Label(scene, "txtTitle", &box, Anchoring::Fractions(0.05f, 0.9f, 0.95f, 0.99f), "Settings", 72.0f);
  title.color = ScreenColours::GOLD_TEXT;
  settings.txtVolume =
      Widgets::Label(scene, "txtVolume", &box, Anchoring::Fractions(0.08f, 0.82f, 0.92f, 0.9f), "Volume", 44.0f);
  settings.sldVolume =
      Widgets::Slider(scene, "sldVolume", &box, Anchoring::Fractions(0.12f, 0.74f, 0.88f, 0.81f), 0.0f, 1.0f, 1.0f);
  settings.txtMute = Switch(scene, "btMute", box, 0.71f, settings.btMute);
  settings.txtDamageNumbers = Switch(scene, "btDamageNumbers", box, 0.57f, settings.btDamageNumbers);
  settings.txtFrameRate = Switch(scene, "btFrameRate", box, 0.43f, settings.btFrameRate);
  settings.txtSideColours = Switch(scene, "btSideColours", box, 0.29f, settings.btSideColours);
  settings.txtLeftHanded = Switch(scene, "btLeftHanded", box, 0.15f, settings.btLeftHanded);
  settings.btBack = Widgets::TextButton(scene, "btBack", &panel, Anchoring::Fractions(0.3f, 0.03f, 0.7f, 0.13f),
                                        ScreenColours::SECONDARY, "Back", 56.0f);
  return settings;
}

void SettingsScreen::AddLeftHandedLayout(GameObject& canvas, std::vector<GameObject*> battleControls) {
  auto& layout = canvas.AddComponent<LeftHandedLayout>();
  for (GameObject* controls : battleControls) layout.roots.emplace_back(controls);
}

}  // namespace content
