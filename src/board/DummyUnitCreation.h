// The player's hand on the board: the dummy unit that follows a drag from a unit button until the drop buys the
// unit, and the moving and selling of units already bought.
#pragma once

#include <glm/vec2.hpp>

#include "core/UnitTypes.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class DeskManager;
class UnitTile;

class DummyUnitCreation final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> pnlDummyUnitDestroy;  // shown while a unit is dragged
  platform::Ref<DeskManager> deskManager;
  platform::Ref<platform::GameObject> dummyUnits;
  platform::Ref<platform::GameObject> spawnedDummyUnitObject;
  // The last free ally tile the dummy stood on during the current drag.
  platform::Ref<UnitTile> sourceUnitTile;
  // The last tile that accepted the placed unit during the current move.
  platform::Ref<UnitTile> sourceUnitTileForExist;
  // Screen points are pointer positions in pixels.
  void CreateDummyUnit(glm::vec2 point, UnitTypes unitType);
  void MoveDummyUnit(glm::vec2 point);
  using platform::Component::OnDragEnd;
  void OnDragEnd(glm::vec2 point, UnitTypes unitType);
  void DestroyDummyUnit();

  void MoveExistDummyUnit(UnitTile& baseUnitTile, glm::vec2 point);
  void OnDragEndForExistUnit(UnitTile& baseUnitTile, glm::vec2 point);
  void KeepCurrentUnitPositon(UnitTile& baseUnitTile);
  void DestroyExistDummyUnit(UnitTile& unitTile);
  // The full price of the kind, whatever upgrades the unit carried; other kinds refund nothing.
  void AddToRedGold(UnitTypes type);
  // A drop over a "UiX" element puts the unit back on the tile that records it, so the records and the unit's place
  // agree.
  void ReturnExistUnit(UnitTile& baseUnitTile);
  // While the pointer is over such an element: the unit is shown where that drop would put it.
  void HoldExistUnitOnItsTile(UnitTile& baseUnitTile);

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  // The tile whose top the finger points at: the ray meets the tiles' tops and nothing else, so neither an
  // obstacle's rock nor anything else in front of a tile catches it; null off the board.
  UnitTile* TileUnder(glm::vec2 point) const;
  static void PlaceOn(platform::GameObject& unit, const UnitTile& tile);
  void ShowDestroyPanel(bool shown);
};
