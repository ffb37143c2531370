// The ways out of the blacksmith: to the menu or to the level map, taking the unit on display away on arrival.
#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "screens/CameraAnimation.h"

class OnUpgrade;

class OnBlacksmith final : public platform::Component {
 public:
  platform::Ref<CameraAnimation> cameraAnimation;
  platform::Ref<platform::Button> btMenuZone, btLevelZone;
  platform::Ref<platform::GameObject> onBlacksmith, onMenu, onLevel;
  platform::Ref<OnUpgrade> onUpgrade;

  void OnCreate() override;
  void OnClickMenuZone();
  void OnClickLevelZone();

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  void ArriveAtMenu();
  void ArriveAtLevel();
  void ClearUnitForUpgrade();
};
