// The credits screen: what the game is built with, and the way back to the menu.
#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "screens/CameraAnimation.h"

class OnCredits final : public platform::Component {
 public:
  platform::Ref<platform::Button> btMenu;
  platform::Ref<platform::GameObject> onCredits, onMenu;
  platform::Ref<platform::GameObject> pnlBlueGold;
  platform::Ref<CameraAnimation> cameraAnimation;

  void OnCreate() override;
  void OnClickMenu();

  void VisitReferences(platform::RefVisitor& visit) override {
    visit(btMenu)(onCredits)(onMenu)(pnlBlueGold)(cameraAnimation);
  }

 private:
  void ArriveAtMenu();
};
