// The settings panel over the menu: sound volume and mute, damage numbers, the frame rate cap, the side colours,
// the left-handed layout, the graphics and the question before a battle with red gold left. Every change is kept at
// once, so it survives a restart without a way back through the panel.
#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"

class OnSettings final : public platform::Component {
 public:
  platform::Ref<platform::Button> btSettings, btBack;
  platform::Ref<platform::Button> btMute, btDamageNumbers, btFrameRate, btSideColours, btLeftHanded, btGraphics,
      btAskUnspentGold;
  platform::Ref<platform::Text> txtMute, txtDamageNumbers, txtFrameRate, txtSideColours, txtLeftHanded, txtGraphics,
      txtAskUnspentGold, txtVolume;
  platform::Ref<platform::Slider> sldVolume;
  platform::Ref<platform::GameObject> onSettings, onMenu, pnlBlueGold;

  void OnCreate() override;

  void OnClickSettings();
  void OnClickBack();
  void OnClickMute();
  void OnClickDamageNumbers();
  void OnClickFrameRate();
  void OnClickLeftHanded();
  // The way back for the question's "don't ask again".
  void OnClickAskUnspentGold();
  // Sharp, Balanced, Battery and round again.
  void OnClickGraphics();
  // The side colours are built into the scene, so the scene is built anew, and this panel opens again on it.
  void OnClickSideColours();

  void VisitReferences(platform::RefVisitor& visit) override {
    visit(btSettings)(btBack)(
        btMute)(btDamageNumbers)(btFrameRate)(btSideColours)(btLeftHanded)(btGraphics)(txtMute)(txtDamageNumbers);
    visit(txtFrameRate)(txtSideColours)(
        txtLeftHanded)(txtGraphics)(txtVolume)(sldVolume)(onSettings)(onMenu)(pnlBlueGold);
    visit(btAskUnspentGold)(txtAskUnspentGold);
  }

 private:
  void OnVolumeChanged(float value);
  void ShowSettings();
  void Changed();
  static inline bool reopenAfterReload = false;
  bool showing = false;  // the slider's own notifications while the panel shows the settings are no changes
};
