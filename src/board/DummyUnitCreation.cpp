/*
 * Handles two kinds of drag over the board. A drag from a button creates a dummy copy of the unit,
 * moves it over free tiles and at the release asks deskManager to buy the real one. A drag of a
 * unit already on the board moves the unit itself, then hands it to another tile, returns it or
 * sells it. Each kind remembers the last acceptable tile, in sourceUnitTile or
 * sourceUnitTileForExist, as the fallback for a release elsewhere, and forgets it when the drag
 * ends.
 */
#include "board/DummyUnitCreation.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/UnitManager.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "core/Tags.h"
#include "core/UnitKinds.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/NavigationAgent.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

// MoveExistDummyUnit passes this buffer's size as the limit of its ray query, so it has to hold
// one entry before the first drag.
void DummyUnitCreation::OnCreate() { hits.assign(1, platform::RaycastHit{}); }

void DummyUnitCreation::CreateDummyUnit(glm::vec2 point, UnitTypes unitType) {
  // Called for each drag event: the first creates the dummy, the later ones only move it.
  if (spawnedDummyUnitObject) {
    MoveDummyUnit(point);
    return;
  }
  const platform::GameObject& original = deskManager->AllyTemplate(unitType);
  platform::GameObject& dummy = GetScene().Instantiate(original, original.Position(), original.Rotation());
  dummy.SetParent(dummyUnits.Get());
  dummy.localRotation = dummy.localRotation * glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  // Off the walkable board, which would hold it down on the tiles' tops.
  if (auto* agent = dummy.GetComponent<platform::NavigationAgent>()) agent->SetEnabled(false);
  spawnedDummyUnitObject = dummy;
}

void DummyUnitCreation::MoveDummyUnit(glm::vec2 point) {
  ShowDestroyPanel(true);
  platform::RaycastHit hit;
  if (!DefaultRaycast(point, hit)) return;
  UnitTile* tile = TileOf(hit);
  // Over anything but a free tile the dummy stays where it was, and the last free tile remains
  // remembered.
  if (!tile || !tile->IsFreeAllyTile()) return;
  sourceUnitTile = tile;
  // On the ground plane rather than on the tile, so the dummy reads as not yet placed.
  const glm::vec3 place = tile->GetGameObject()->Position();
  spawnedDummyUnitObject->SetPosition(glm::vec3(place.x, 0.0f, place.z));
}

void DummyUnitCreation::OnDragEnd(glm::vec2 point, UnitTypes unitType) {
  ShowDestroyPanel(false);
  platform::RaycastHit hit;
  UnitTile* tile = DefaultRaycast(point, hit) ? TileOf(hit) : nullptr;
  // A free tile under the pointer gets the unit. Another tile, such as an occupied one, sends it
  // to the last free tile passed, if there was one. A release off the tiles buys nothing.
  if (tile && tile->IsFreeAllyTile())
    deskManager->CreateUnitFromUI(unitType, *tile);
  else if (tile && sourceUnitTile)
    deskManager->CreateUnitFromUI(unitType, *sourceUnitTile);
  DestroyDummyUnit();
}

void DummyUnitCreation::DestroyDummyUnit() {
  // A release can come without a dummy having been made, so its absence is accepted.
  if (platform::GameObject* dummy = spawnedDummyUnitObject.Get()) GetScene().Destroy(*dummy);
  spawnedDummyUnitObject = nullptr;
  sourceUnitTile = nullptr;
}

void DummyUnitCreation::MoveExistDummyUnit(UnitTile& baseUnitTile, glm::vec2 point) {
  ShowDestroyPanel(true);
  const platform::Camera* camera = platform::Camera::Main(GetScene());
  if (!camera) return;
  const int count = GetScene().System<platform::Physics>().RaycastNonAlloc(
      camera->ScreenPointToRay(point), hits.data(), static_cast<int>(hits.size()), MOVED_UNIT_RAY_LENGTH, layerMask);
  if (count == 0) return;
  UnitTile* tile = TileOf(hits[0]);
  if (!tile || !tile->tileData) return;
  // The unit's own tile is accepted although it is taken, so the unit can be dragged back home.
  const bool accepts = tile->tileData->tileType == TileTypes::NORMAL && tile->tileData->teamType == TeamTypes::ONE &&
                       (!tile->unit || tile == &baseUnitTile);
  if (!accepts) return;
  sourceUnitTileForExist = tile;
  // Only the position changes during the drag; which tile owns the unit is settled at the release.
  PlaceOn(*baseUnitTile.unit, *tile);
}

// Hitting nothing returns the unit to its tile, a free tile takes it over, any other tile leaves
// it with the last accepted one, and hitting something that is not a tile sells it.
void DummyUnitCreation::OnDragEndForExistUnit(UnitTile& baseUnitTile, glm::vec2 point) {
  ShowDestroyPanel(false);
  platform::RaycastHit hit;
  if (!DefaultRaycast(point, hit)) {
    ReturnExistUnit(baseUnitTile);
    return;
  }
  UnitTile* tile = TileOf(hit);
  if (tile && tile->IsFreeAllyTile()) {
    tile->unit = baseUnitTile.unit;
    baseUnitTile.unit = nullptr;
    sourceUnitTileForExist = nullptr;
    // The release may come in the frame after the last held one, with the pointer already over this tile.
    PlaceOn(*tile->unit, *tile);
  } else if (tile) {
    KeepCurrentUnitPositon(baseUnitTile);
  } else {
    // The kind is read before the unit is destroyed, because the refund depends on it.
    const UnitTypes sold = baseUnitTile.unit->GetComponent<UnitManager>()->unitType;
    DestroyExistDummyUnit(baseUnitTile);
    AddToRedGold(sold);
  }
}

void DummyUnitCreation::KeepCurrentUnitPositon(UnitTile& baseUnitTile) {
  UnitTile* recorded = sourceUnitTileForExist.Get();
  // If the last accepted tile is the unit's own, it already holds the unit, and clearing
  // baseUnitTile would lose it.
  if (recorded && recorded->unit != baseUnitTile.unit) {
    recorded->unit = baseUnitTile.unit;
    baseUnitTile.unit = nullptr;
  }
  sourceUnitTileForExist = nullptr;
}

void DummyUnitCreation::DestroyExistDummyUnit(UnitTile& unitTile) {
  GetScene().Destroy(*unitTile.unit);
  unitTile.unit = nullptr;
  sourceUnitTileForExist = nullptr;
}

void DummyUnitCreation::AddToRedGold(UnitTypes type) { deskManager->AddToRedGold(UnitKinds::Refund(type)); }

void DummyUnitCreation::ReturnExistUnit(UnitTile& baseUnitTile) {
  ShowDestroyPanel(false);
  // The drag may have left the unit standing over another tile, so its position is reset too.
  PlaceOn(*baseUnitTile.unit, baseUnitTile);
  sourceUnitTileForExist = nullptr;
}

// Without a main camera this counts as a miss, the same as a ray that meets nothing.
bool DummyUnitCreation::DefaultRaycast(glm::vec2 point, platform::RaycastHit& hit) const {
  const platform::Camera* camera = platform::Camera::Main(GetScene());
  return camera && GetScene().System<platform::Physics>().Raycast(camera->ScreenPointToRay(point), hit);
}

UnitTile* DummyUnitCreation::TileOf(const platform::RaycastHit& hit) {
  platform::GameObject* object = hit.collider ? hit.collider->GetGameObject() : nullptr;
  return object && object->Tag() == Tags::TILE ? object->GetComponent<UnitTile>() : nullptr;
}

void DummyUnitCreation::PlaceOn(platform::GameObject& unit, const UnitTile& tile) {
  unit.SetPosition(tile.GetGameObject()->Position());
}

void DummyUnitCreation::ShowDestroyPanel(bool shown) { pnlDummyUnitDestroy->SetActive(shown); }

void DummyUnitCreation::VisitReferences(platform::RefVisitor& visit) {
  visit(pnlDummyUnitDestroy)(deskManager)(dummyUnits)(spawnedDummyUnitObject)(sourceUnitTile)(sourceUnitTileForExist);
}
