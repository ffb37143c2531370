/*
 * Turns a press on a tile into dragging the unit that stands there. OnUpdate polls the input and
 * passes a held press to OnPressHeld and its end to OnPressReleased, which leave the work to
 * DummyUnitCreation. The interface counts twice: under the start of a press it blocks the whole
 * press, later it only changes which call is made.
 */
#include "board/UnitTile.h"

#include <vector>

#include "battle/BattleStateStartSubject.h"
#include "board/DummyUnitCreation.h"
#include "board/UnitInfoCard.h"
#include "board/UnitSelection.h"
#include "core/GameLayers.h"
#include "core/Tags.h"
#include "platform/EventSystem.h"
#include "platform/Input.h"
#include "platform/Layers.h"
#include "platform/Scene.h"

using BattleState::Subjects::BattleStateStartSubject;

bool UnitTile::IsFreeAllyTile() const {
  // tileData is tested first, so a tile without a record is not free. The record's tileType counts
  // here, whereas the press handlers go by the tile's own type.
  return tileData && tileData->tileType == TileTypes::NORMAL && tileData->teamType == TeamTypes::ONE && !unit;
}

bool UnitTile::IsPointerOverUIObject(platform::Scene& scene) {
  // Kept between calls: every held frame asks, and a frame must not allocate for it.
  static std::vector<platform::UiRaycastResult> results;
  scene.System<platform::EventSystem>().RaycastAll(scene.System<platform::Input>().PointerPosition(), results);
  // One hit on the layer is enough, topmost or not; hits on other layers leave the board
  // reachable.
  for (const platform::UiRaycastResult& result : results)
    if (result.gameObject->Layer() == GameLayers::UIX) return true;
  return false;
}

void UnitTile::OnCreate() {
  platform::Scene& scene = GetScene();
  const platform::GameObject* canvas = scene.FindWithTag(Tags::CANVAS);
  unitSelection = canvas ? canvas->GetComponent<UnitSelection>() : nullptr;
  const platform::GameObject* creation = scene.FindWithTag(Tags::DUMMY_UNIT_CREATION);
  dummyUnitCreation = creation ? creation->GetComponent<DummyUnitCreation>() : nullptr;
  const platform::GameObject* card = scene.FindWithTag(Tags::UNIT_INFO_CARD);
  unitInfoCard = card ? card->GetComponent<UnitInfoCard>() : nullptr;
}

void UnitTile::OnEnable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Join({this, &IBattleStart::OnBattleStart});
}

void UnitTile::OnDisable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Leave({this, &IBattleStart::OnBattleStart});
}

void UnitTile::OnBattleStart() {
  if (type == TileTypes::NORMAL && unitSelection) unitSelection->pnlUnitSelection->SetActive(false);
}

void UnitTile::OnUpdate() {
  platform::Scene& scene = GetScene();
  const platform::Input& input = scene.System<platform::Input>();
  const platform::GameObject& self = *GetGameObject();
  // Asked every frame, because the card can take a press that is already under way.
  const bool cardTookPress = unitInfoCard && unitInfoCard->TookPress();
  if (input.IsPressHeldOn(self)) {
    // Set only as the pointer goes down, so a drag begun on the board goes on when it crosses the
    // interface.
    if (input.PointerWentDown()) pressBeganOverUi = IsPointerOverUIObject(scene);
    if (!pressBeganOverUi && !cardTookPress) OnPressHeld();
  } else if (input.IsPressReleasedOn(self) && !pressBeganOverUi && !cardTookPress) {
    OnPressReleased();
  }
}

void UnitTile::OnPressHeld() {
  if (type != TileTypes::NORMAL || !unit || !dummyUnitCreation) return;
  // Over such an element the release will put the unit back here, so that is where it is shown.
  if (IsPointerOverUIObject(GetScene())) {
    dummyUnitCreation->HoldExistUnitOnItsTile(*this);
    return;
  }
  dummyUnitCreation->MoveExistDummyUnit(*this, GetScene().System<platform::Input>().PointerPosition());
}

void UnitTile::OnPressReleased() {
  if (type != TileTypes::NORMAL || !unit || !dummyUnitCreation) return;
  // Over such an element the unit is neither handed over nor sold: it goes back to this tile, which records it.
  if (IsPointerOverUIObject(GetScene())) {
    dummyUnitCreation->ReturnExistUnit(*this);
    return;
  }
  // This tile is where the unit came from; the pointer position alone tells where it was dropped.
  dummyUnitCreation->OnDragEndForExistUnit(*this, GetScene().System<platform::Input>().PointerPosition());
}
