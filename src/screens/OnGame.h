// The battle screen of the game zone: the start button, the way back to the level map, the camera's rotation and
// zoom sliders and the two army counters, switched with the phases of a battle.
#pragma once

#include "battle/IBattleEnd.h"
#include "battle/IBattleStart.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "screens/CameraAnimation.h"

class CameraMovement;
class CameraRotater;
class CameraZoomer;
class DeskManager;
class PlacementHint;
class UnspentGoldQuestion;
namespace BattleState {
class BattleStateController;
}

class OnGame final : public platform::Component,
                     public BattleState::Interfaces::IBattleStart,
                     public BattleState::Interfaces::IBattleEnd {
 public:
  platform::Ref<BattleState::BattleStateController> battleStateController;
  platform::Ref<DeskManager> deskManager;
  platform::Ref<CameraAnimation> cameraAnimation;
  platform::Ref<platform::Button> btLevelZone;
  platform::Ref<platform::Button> btStartBattle;
  platform::Ref<platform::GameObject> onGame;
  platform::Ref<platform::GameObject> onLevel;
  platform::Ref<platform::GameObject> pnlUnitSelection;
  platform::Ref<CameraRotater> cameraRotater;
  platform::Ref<CameraMovement> cameraMovement;  // the pan, taken back for each new planning phase
  platform::Ref<platform::Slider> sliderCameraRotation;
  platform::Ref<CameraZoomer> cameraZoomer;
  platform::Ref<platform::Slider> sliderCameraZoomer;
  platform::Ref<platform::Text> txtAllyUnitCount;
  platform::Ref<platform::Text> txtEnemyUnitCount;
  platform::Ref<UnspentGoldQuestion> unspentGoldQuestion;
  platform::Ref<PlacementHint> placementHint;
  bool isOnGame = false;

  // The sliders take their starting values before they are listened to, so composing the scene leaves the
  // camera at the menu.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void OnClickLevelZone();
  void OnClickStartBattle();
  void OnSliderCameraRotaionValueChanged(float value);
  void OnSliderCameraZoomerValueChanged(float value);
  void SetUnitCounts();
  void OnGoNextLevel();
  void OnBattleStart() override;
  void OnBattleEnd(bool isVictory) override;
  // No pan, the rotation slider centred and the zoom back at its default, slider and field of view together: how
  // the camera controls stand whenever the player comes into the game zone.
  void RestoreCameraControls();

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  void ArriveAtLevel();
  void CentreRotation();
  void ResetZoom();
};
