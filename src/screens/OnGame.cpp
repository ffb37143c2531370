/*
 * Switches the game zone's controls with the phases of a battle and passes the sliders' values on
 * to the camera. OnGoNextLevel opens a planning phase, and the battle's start and end events,
 * joined while the component is enabled, move it on from there. The unit counters run from
 * OnGoNextLevel to OnBattleEnd. Leaving for the level map clears the board at once but shows the
 * map's panel only when the camera arrives.
 */
#include "screens/OnGame.h"

#include <string>

#include "battle/BattleStateController.h"
#include "battle/BattleStateEndSubject.h"
#include "battle/BattleStateStartSubject.h"
#include "board/DeskManager.h"
#include "economy/UIGold.h"
#include "screens/CameraMovement.h"
#include "screens/CameraRotater.h"
#include "screens/CameraZoomer.h"
#include "screens/PlacementHint.h"
#include "screens/UnspentGoldQuestion.h"
#include "screens/ZoneScreen.h"

using BattleState::Subjects::BattleStateEndSubject;
using BattleState::Subjects::BattleStateStartSubject;

void OnGame::OnCreate() {
  ZoneScreen::Listen(btLevelZone, this, &OnGame::OnClickLevelZone);
  ZoneScreen::Listen(btStartBattle, this, &OnGame::OnClickStartBattle);
  ZoneScreen::Show(onGame, false);
  CentreRotation();
  if (sliderCameraZoomer) sliderCameraZoomer->SetValue(CameraZoomer::DEFAULT_FIELD_OF_VIEW);
  // The listener holds a Ref and tests it at each call, so a slider that outlives this component
  // calls nothing on it.
  if (sliderCameraRotation)
    sliderCameraRotation->onValueChanged.AddListener([self = platform::Ref<OnGame>(this)](float value) {
      if (self) self->OnSliderCameraRotaionValueChanged(value);
    });
  if (sliderCameraZoomer)
    sliderCameraZoomer->onValueChanged.AddListener([self = platform::Ref<OnGame>(this)](float value) {
      if (self) self->OnSliderCameraZoomerValueChanged(value);
    });
}

void OnGame::OnEnable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Join({this, &IBattleStart::OnBattleStart});
  BattleStateEndSubject::onEndBattle(GetScene()).Join({this, &IBattleEnd::OnBattleEnd});
}

void OnGame::OnDisable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Leave({this, &IBattleStart::OnBattleStart});
  BattleStateEndSubject::onEndBattle(GetScene()).Leave({this, &IBattleEnd::OnBattleEnd});
}

void OnGame::OnLateUpdate() {
  // After OnBattleEnd the counters keep their last numbers, since the flag is down by then.
  if (isOnGame) SetUnitCounts();
}

void OnGame::OnClickStartBattle() {
  // With the question present the start is its decision: it may ask the player first. Without it
  // the battle starts directly.
  if (unspentGoldQuestion)
    unspentGoldQuestion->StartOrAsk();
  else
    battleStateController->StartBattle();
}

void OnGame::OnSliderCameraRotaionValueChanged(float value) {
  // The camera circles the board's middle; a pan stays the same over the ground, so the turn is round what is in view.
  const glm::vec3 pan = cameraMovement ? cameraMovement->CentreView() : glm::vec3(0.0f);
  // The order matters: the pan comes off, the camera moves to its new place on the circle, and the
  // same pan goes back on.
  cameraRotater->ChangeCameraPosition(value);
  if (cameraMovement) cameraMovement->PanBy(pan);
}

void OnGame::OnSliderCameraZoomerValueChanged(float value) { cameraZoomer->ChangeCameraZoom(value); }

void OnGame::OnClickLevelZone() {
  cameraAnimation->animator->SetEnabled(true);
  deskManager->ClearUnitsFromEditor();
  deskManager->ClearTilesFromEditor();
  // The game zone's own panel is hidden right after this call, while ArriveAtLevel waits for the
  // end of the flight.
  cameraAnimation->GoLevelZone(WhileAlive(this, &OnGame::ArriveAtLevel));
  RestoreCameraControls();
  ZoneScreen::Show(onGame, false);
  if (unspentGoldQuestion) unspentGoldQuestion->Withdraw();
  // The purchase panel is the game zone's too, wherever it lies among the widgets.
  ZoneScreen::Show(pnlUnitSelection, false);
}

void OnGame::ArriveAtLevel() {
  ZoneScreen::Show(onLevel, true);
  if (auto* gold = GetComponent<UIGold>()) gold->OnLevelZoneReach();
}

void OnGame::SetUnitCounts() {
  txtAllyUnitCount->text = std::to_string(deskManager->allyUnits->ChildCount());
  txtEnemyUnitCount->text = std::to_string(deskManager->enemyUnits->ChildCount());
}

void OnGame::OnGoNextLevel() {
  // Every planning phase starts from the framed view, whatever the last one panned to.
  if (cameraMovement) cameraMovement->CentreView();
  ZoneScreen::Show(btLevelZone, true);
  ZoneScreen::Show(btStartBattle, true);
  ZoneScreen::Show(sliderCameraRotation, true);
  ZoneScreen::Show(sliderCameraZoomer, true);
  ZoneScreen::Show(pnlUnitSelection, true);
  if (unspentGoldQuestion) unspentGoldQuestion->Withdraw();
  if (placementHint) placementHint->OnPlanningStart();
  // From here the counters are refreshed each frame, through the planning and the battle.
  isOnGame = true;
}

// The way back and the start button go away together, so a running battle can be neither left nor
// started again from here. OnBattleEnd brings back only the way out; the start button waits for
// the next OnGoNextLevel.
void OnGame::OnBattleStart() {
  ZoneScreen::Show(btLevelZone, false);
  ZoneScreen::Show(btStartBattle, false);
  ZoneScreen::Show(sliderCameraRotation, true);
  if (placementHint) placementHint->OnBattleStart();
}

void OnGame::OnBattleEnd(bool) {
  ZoneScreen::Show(btLevelZone, true);
  ZoneScreen::Show(pnlUnitSelection, false);
  ZoneScreen::Show(sliderCameraRotation, false);
  ZoneScreen::Show(sliderCameraZoomer, false);
  ResetZoom();
  isOnGame = false;
}

void OnGame::RestoreCameraControls() {
  // The pan goes first: centring the rotation slider can reach OnSliderCameraRotaionValueChanged,
  // which would put a remaining pan back on.
  if (cameraMovement) cameraMovement->CentreView();
  CentreRotation();
  ResetZoom();
}

void OnGame::ResetZoom() {
  if (sliderCameraZoomer) sliderCameraZoomer->SetValue(CameraZoomer::DEFAULT_FIELD_OF_VIEW);
  // The zoomer is set directly as well, so the field of view returns to its default even in a
  // scene without the slider.
  cameraZoomer->ChangeCameraZoomToDefault();
}

void OnGame::CentreRotation() {
  // A slider with a maximum of 360 comes to rest at 180.
  if (sliderCameraRotation) sliderCameraRotation->SetValue(sliderCameraRotation->MaxValue() * 0.5f);
}

void OnGame::VisitReferences(platform::RefVisitor& visit) {
  visit(battleStateController)(deskManager)(
      cameraAnimation)(btLevelZone)(btStartBattle)(onGame)(onLevel)(pnlUnitSelection)(cameraRotater)(cameraMovement)(sliderCameraRotation)(cameraZoomer)(sliderCameraZoomer)(txtAllyUnitCount)(txtEnemyUnitCount)(unspentGoldQuestion)(placementHint);
}
