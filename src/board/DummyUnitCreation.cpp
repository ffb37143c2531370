#include "board/DummyUnitCreation.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "battle/UnitManager.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "core/Tags.h"
#include "core/UnitKinds.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/NavigationAgent.h"
#include "platform/Scene.h"

void DummyUnitCreation::CreateDummyUnit(glm::vec2 point, UnitTypes unitType) {
  if (!spawnedDummyUnitObject) {
    const platform::GameObject& original = deskManager->AllyTemplate(unitType);
    platform::GameObject& dummy = GetScene().Instantiate(original, original.Position(), original.Rotation());
    dummy.SetParent(dummyUnits.Get());
    dummy.localRotation = dummy.localRotation * glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // Off the walkable board, which would hold it down on the tiles' tops.
    if (auto* agent = dummy.GetComponent<platform::NavigationAgent>()) agent->SetEnabled(false);
    // Seen only where the drop would buy it.
    dummy.SetActive(false);
    spawnedDummyUnitObject = dummy;
  }
  MoveDummyUnit(point);
}

void DummyUnitCreation::MoveDummyUnit(glm::vec2 point) {
  ShowDestroyPanel(true);
  UnitTile* tile = TileUnder(point);
  // Off the board the drop buys nothing, and coming back over a tile that takes no unit buys nothing either.
  if (!tile) sourceUnitTile = nullptr;
  if (tile && tile->IsFreeAllyTile()) sourceUnitTile = tile;
  platform::GameObject& dummy = *spawnedDummyUnitObject;
  dummy.SetActive(static_cast<bool>(sourceUnitTile));
  if (!sourceUnitTile) return;
  // On the ground plane rather than on the tile, so the dummy reads as not yet placed.
  const glm::vec3 place = sourceUnitTile->GetGameObject()->Position();
  dummy.SetPosition(glm::vec3(place.x, 0.0f, place.z));
}

void DummyUnitCreation::OnDragEnd(glm::vec2 point, UnitTypes unitType) {
  ShowDestroyPanel(false);
  UnitTile* tile = TileUnder(point);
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
  platform::GameObject& unit = *baseUnitTile.unit;
  UnitTile* tile = TileUnder(point);
  // Off the board the release sells the unit: it is gone from the board until the finger comes back.
  unit.SetActive(tile != nullptr);
  if (!tile) {
    sourceUnitTileForExist = nullptr;
    return;
  }
  const bool accepts = tile->tileData && tile->tileData->tileType == TileTypes::NORMAL &&
                       tile->tileData->teamType == TeamTypes::ONE && (!tile->unit || tile == &baseUnitTile);
  // Over a tile that takes no unit the release keeps it on the last tile that did, or on its own.
  if (accepts || !sourceUnitTileForExist) sourceUnitTileForExist = accepts ? tile : &baseUnitTile;
  PlaceOn(unit, *sourceUnitTileForExist);
}

void DummyUnitCreation::OnDragEndForExistUnit(UnitTile& baseUnitTile, glm::vec2 point) {
  ShowDestroyPanel(false);
  UnitTile* tile = TileUnder(point);
  if (!tile) {
    const UnitTypes sold = baseUnitTile.unit->GetComponent<UnitManager>()->unitType;
    DestroyExistDummyUnit(baseUnitTile);
    AddToRedGold(sold);
    return;
  }
  baseUnitTile.unit->SetActive(true);
  if (tile->IsFreeAllyTile()) {
    tile->unit = baseUnitTile.unit;
    baseUnitTile.unit = nullptr;
    sourceUnitTileForExist = nullptr;
    // The release may come in the frame after the last held one, with the pointer already over this tile.
    PlaceOn(*tile->unit, *tile);
  } else {
    KeepCurrentUnitPositon(baseUnitTile);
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
  baseUnitTile.unit->SetActive(true);
  PlaceOn(*baseUnitTile.unit, baseUnitTile);
  sourceUnitTileForExist = nullptr;
}

void DummyUnitCreation::HoldExistUnitOnItsTile(UnitTile& baseUnitTile) {
  ShowDestroyPanel(true);
  baseUnitTile.unit->SetActive(true);
  PlaceOn(*baseUnitTile.unit, baseUnitTile);
  sourceUnitTileForExist = baseUnitTile;
}

UnitTile* DummyUnitCreation::TileUnder(glm::vec2 point) const {
  const platform::Camera* camera = platform::Camera::Main(GetScene());
  const platform::GameObject* tiles = deskManager ? deskManager->tileParent.Get() : nullptr;
  if (!camera || !tiles) return nullptr;
  const platform::Ray ray = camera->ScreenPointToRay(point);
  UnitTile* nearest = nullptr;
  float nearestDistance = INFINITY;
  for (const auto& child : tiles->Children()) {
    const auto* box = child->GetComponent<platform::BoxCollider>();
    if (!box || child->Tag() != Tags::TILE || !child->ActiveInHierarchy() || ray.direction.y >= 0.0f) continue;
    // The top of a tile is its own plane; an obstacle's rock stands on a tile of the same height.
    const float distance = (child->Position().y - ray.origin.y) / ray.direction.y;
    if (distance < 0.0f || distance >= nearestDistance) continue;
    const glm::vec3 local =
        glm::inverse(child->Rotation()) * (ray.origin + ray.direction * distance - child->Position());
    // Each tile answers for half the seam beside it too, so that the board has no gap where a finger buys nothing.
    const glm::vec3 half = box->BoxSize() * 0.5f + glm::vec3(deskManager->xMargin, 0.0f, deskManager->zMargin) * 0.5f;
    if (std::abs(local.x - box->center.x) <= half.x && std::abs(local.z - box->center.z) <= half.z) {
      nearest = child->GetComponent<UnitTile>();
      nearestDistance = distance;
    }
  }
  return nearest;
}

void DummyUnitCreation::PlaceOn(platform::GameObject& unit, const UnitTile& tile) {
  unit.SetPosition(tile.GetGameObject()->Position());
}

void DummyUnitCreation::ShowDestroyPanel(bool shown) { pnlDummyUnitDestroy->SetActive(shown); }

void DummyUnitCreation::VisitReferences(platform::RefVisitor& visit) {
  visit(pnlDummyUnitDestroy)(deskManager)(dummyUnits)(spawnedDummyUnitObject)(sourceUnitTile)(sourceUnitTileForExist);
}
