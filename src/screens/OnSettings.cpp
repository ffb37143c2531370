/*
 * Shows the player's settings and applies each press at once. A handler alters the shared
 * PlayerSettings and calls Changed, which saves them and writes the labels afresh from them, so no
 * label holds a state of its own. The volume slider is both input and display, and the showing
 * flag keeps those two apart. New side colours also reload the scene, and reopenAfterReload brings
 * the player back to this screen afterwards.
 */
#include "screens/OnSettings.h"

#include <cmath>
#include <string>

#include "core/SettingsFile.h"
#include "platform/PlayerSettings.h"
#include "platform/Screen.h"
#include "screens/ZoneScreen.h"

void OnSettings::OnCreate() {
  ZoneScreen::Listen(btSettings, this, &OnSettings::OnClickSettings);
  ZoneScreen::Listen(btBack, this, &OnSettings::OnClickBack);
  ZoneScreen::Listen(btMute, this, &OnSettings::OnClickMute);
  ZoneScreen::Listen(btDamageNumbers, this, &OnSettings::OnClickDamageNumbers);
  ZoneScreen::Listen(btFrameRate, this, &OnSettings::OnClickFrameRate);
  ZoneScreen::Listen(btSideColours, this, &OnSettings::OnClickSideColours);
  ZoneScreen::Listen(btLeftHanded, this, &OnSettings::OnClickLeftHanded);
  ZoneScreen::Listen(btGraphics, this, &OnSettings::OnClickGraphics);
  ZoneScreen::Listen(btAskUnspentGold, this, &OnSettings::OnClickAskUnspentGold);
  // The listener holds a reference and tests it at each call, so a value that arrives once this
  // screen is gone is dropped.
  if (sldVolume)
    sldVolume->onValueChanged.AddListener([self = platform::Ref<OnSettings>(this)](float value) {
      if (self) self.Get()->OnVolumeChanged(value);
    });
  ShowSettings();
  // Hidden on an ordinary start. After a reload asked for by OnClickSideColours it shows instead,
  // and the menu and the gold panel make way for it.
  ZoneScreen::Show(onSettings, reopenAfterReload);
  if (reopenAfterReload) {
    ZoneScreen::Show(onMenu, false);
    ZoneScreen::Show(pnlBlueGold, false);
  }
  // Cleared once used, or the next scene load would open on the settings too.
  reopenAfterReload = false;
}

void OnSettings::OnClickSettings() {
  ShowSettings();
  ZoneScreen::Show(onMenu, false);
  ZoneScreen::Show(pnlBlueGold, false);
  ZoneScreen::Show(onSettings, true);
}

void OnSettings::OnClickBack() {
  ZoneScreen::Show(onSettings, false);
  ZoneScreen::Show(onMenu, true);
  ZoneScreen::Show(pnlBlueGold, true);
}

void OnSettings::OnClickMute() {
  platform::PlayerSettings& settings = platform::PlayerSettings::Current();
  settings.muted = !settings.muted;
  Changed();
}

void OnSettings::OnClickDamageNumbers() {
  platform::PlayerSettings& settings = platform::PlayerSettings::Current();
  settings.damageNumbers = !settings.damageNumbers;
  Changed();
}

// Any cap other than HIGH_FRAME_RATE switches to it, so a stored value that is neither of the two
// lands on the high one at the first press.
void OnSettings::OnClickFrameRate() {
  platform::PlayerSettings& settings = platform::PlayerSettings::Current();
  settings.frameRateCap = settings.frameRateCap == platform::PlayerSettings::HIGH_FRAME_RATE
                              ? platform::PlayerSettings::LOW_FRAME_RATE
                              : platform::PlayerSettings::HIGH_FRAME_RATE;
  Changed();
}

void OnSettings::OnClickLeftHanded() {
  platform::PlayerSettings& settings = platform::PlayerSettings::Current();
  settings.leftHanded = !settings.leftHanded;
  Changed();
}

void OnSettings::OnClickAskUnspentGold() {
  platform::PlayerSettings& settings = platform::PlayerSettings::Current();
  settings.askUnspentRedGold = !settings.askUnspentRedGold;
  Changed();
}

// Steps to the next quality and wraps round: with three names, 0 goes to 1, 1 to 2 and 2 back to
// 0. This needs the Graphics values to count up from 0, one for each entry of GRAPHICS_NAMES.
void OnSettings::OnClickGraphics() {
  platform::PlayerSettings& settings = platform::PlayerSettings::Current();
  const auto next = (static_cast<std::size_t>(settings.graphics) + 1) % platform::PlayerSettings::GRAPHICS_NAMES.size();
  settings.graphics = static_cast<platform::Graphics>(next);
  Changed();
}

// The choice is saved and the flag set before the reload is requested, because OnCreate reads the
// flag when the scene is built again.
void OnSettings::OnClickSideColours() {
  platform::PlayerSettings& settings = platform::PlayerSettings::Current();
  settings.colourBlindSides = !settings.colourBlindSides;
  Changed();
  reopenAfterReload = true;
  platform::Screen::RequestSceneReload();
}

void OnSettings::OnVolumeChanged(float value) {
  if (showing) return;
  // Whole percent steps, so a drag does not write a new file for every pixel.
  const float volume = std::round(value * 100.0f) / 100.0f;
  platform::PlayerSettings& settings = platform::PlayerSettings::Current();
  // Slider values 0.458 and 0.462 both round to 0.46, so moving between them saves nothing. The
  // exact comparison works because equal percents come out of the rounding above as the same
  // float.
  if (volume == settings.volume) return;
  settings.volume = volume;
  Changed();
}

// Each handler ends its change here; a setting altered without this call would be neither saved
// nor shown.
void OnSettings::Changed() {
  SettingsFile::Save();
  ShowSettings();
}

void OnSettings::ShowSettings() {
  const platform::PlayerSettings& settings = platform::PlayerSettings::Current();
  // Marks the slider's move as made by the code. OnVolumeChanged then ignores any change it
  // raises, instead of taking it for a drag and coming back here through Changed.
  showing = true;
  if (sldVolume) sldVolume->SetValue(settings.volume);
  showing = false;
  // Rounded, not cut: a float product such as 0.46 times 100 may fall just under 46, and a bare
  // cast would then show 45.
  if (txtVolume)
    txtVolume->text = "Volume " + std::to_string(static_cast<int>(std::lround(settings.volume * 100.0f))) + "%";
  if (txtMute) txtMute->text = settings.muted ? "Sound: Off" : "Sound: On";
  if (txtDamageNumbers) txtDamageNumbers->text = settings.damageNumbers ? "Damage numbers: On" : "Damage numbers: Off";
  if (txtFrameRate) txtFrameRate->text = "Frame rate: " + std::to_string(settings.frameRateCap);
  if (txtLeftHanded) txtLeftHanded->text = settings.leftHanded ? "Left-handed: On" : "Left-handed: Off";
  if (txtAskUnspentGold)
    txtAskUnspentGold->text = settings.askUnspentRedGold ? "Ask about gold left: On" : "Ask about gold left: Off";
  if (txtGraphics)
    txtGraphics->text = "Graphics: " + std::string(platform::PlayerSettings::GraphicsName(settings.graphics));
  if (txtSideColours)
    txtSideColours->text = settings.colourBlindSides ? "Side colours: High contrast" : "Side colours: Standard";
}
