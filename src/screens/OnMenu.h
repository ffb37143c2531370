// The menu screen: leads to the level map, the blacksmith and the credits.
#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "screens/CameraAnimation.h"

// Holds the menu's buttons and the root object of each screen it leads to. Every OnClick method
// has an Arrive partner that runs at the end of the camera flight, and VisitReferences lists each
// Ref member declared here.
class OnMenu final : public platform::Component {
 public:
  platform::Ref<platform::Button> btBlacksmithZone, btLevelZone, btCredits;
  platform::Ref<platform::GameObject> onMenu, onLevel, onBlacksmith, onCredits;
  platform::Ref<platform::GameObject> pnlBlueGold;
  platform::Ref<CameraAnimation> cameraAnimation;

  void OnCreate() override;

  void OnClickLevelZone();
  void OnClickBlacksmithZone();
  void OnClickCredits();

  void VisitReferences(platform::RefVisitor& visit) override {
    visit(btBlacksmithZone)(btLevelZone)(
        btCredits)(onMenu)(onLevel)(onBlacksmith)(onCredits)(pnlBlueGold)(cameraAnimation);
  }

 private:
  void ArriveAtLevel();
  void ArriveAtBlacksmith();
  void ArriveAtCredits();
};
