// One tile of the board: its own kind, the level's record of it, and the player's unit standing on it, which a
// press held on the tile moves and a drop off the board sells.
#pragma once

#include <memory>

#include "battle/IBattleStart.h"
#include "core/TileData.h"
#include "core/TileTypes.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace platform {
class Scene;
}
class DummyUnitCreation;
class UnitInfoCard;
class UnitSelection;

class UnitTile final : public platform::Component, public BattleState::Interfaces::IBattleStart {
 public:
  TileTypes type = TileTypes::NORMAL;  // set on the tile templates, not taken from the record
  platform::Ref<UnitSelection> unitSelection;
  platform::Ref<platform::GameObject> unit;
  std::shared_ptr<TileData> tileData;
  platform::Ref<DummyUnitCreation> dummyUnitCreation;
  bool isEnemy = false;
  // A press that showed the unit's card moves and sells nothing.
  platform::Ref<UnitInfoCard> unitInfoCard;

  void SetTileData(std::shared_ptr<TileData> data) { tileData = std::move(data); }
  // A normal tile of the player's side without a unit: the only place a unit is bought on or moved to.
  bool IsFreeAllyTile() const;
  // Whether the pointer is over a user-interface element on the layer "UiX", which keeps it from the board.
  static bool IsPointerOverUIObject(platform::Scene& scene);

  // Boards without a purchase panel (the headless battle) leave both look-ups empty.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBattleStart() override;
  // Runs the two pointer handlers for a press that began on this tile's collider.
  void OnUpdate() override;

  void VisitReferences(platform::RefVisitor& visit) override {
    visit(unitSelection)(unit)(dummyUnitCreation)(unitInfoCard);
  }

 private:
  void OnPressHeld();
  void OnPressReleased();
  // Such a press is meant for the element, never for the unit under it.
  bool pressBeganOverUi = false;
};
