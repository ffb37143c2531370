/*
 * Builds the board from level data and puts both armies on it. CreateLevel clears the old board,
 * lays the tiles, rebuilds the navigation mesh and then places the enemy units, while the player's
 * units come later through CreateUnit, which charges red gold, or through PlaceUnit, which does
 * not. Tiles are found again by their position among tileParent's children, so the order in which
 * CreateTiles adds them is a rule that TileAt and CreateUnits rely on.
 */
#include "board/DeskManager.h"

#include <string>

#include "battle/UnitManager.h"
#include "board/ClearUnits.h"
#include "board/UnitTile.h"
#include "core/UnitKinds.h"
#include "economy/UIGold.h"
#include "economy/UpgradeManager.h"
#include "economy/WarningManager.h"
#include "platform/BoxCollider.h"
#include "platform/Log.h"
#include "platform/Navigation.h"
#include "platform/NavigationBox.h"
#include "platform/Scene.h"

namespace {

// Integer halving that truncates toward zero, as the board origin is defined.
int Half(int n) { return n / 2; }

// Every container passed in must carry a ClearUnits component, as the result is used without a
// test.
void ClearContainer(const platform::Ref<platform::GameObject>& container) {
  container->GetComponent<ClearUnits>()->ClearUnitsImmediateIn();
}

const char* TileTypeName(TileTypes type) {
  switch (type) {
    case TileTypes::NORMAL:
      return "NORMAL";
    case TileTypes::OBSTACLE:
      return "OBSTACLE";
    case TileTypes::HEAL:
      return "HEAL";
    case TileTypes::DAMAGE:
      return "DAMAGE";
  }
  return "?";
}

// Indexed by the slot that UnitKinds gives a kind, so the order here and in the enemy table must
// follow the slots: archer, infantry, pikeman, cavalry.
constexpr PerKind<platform::Ref<platform::GameObject> DeskManager::*> kAllyTemplates = {
    &DeskManager::archerElf, &DeskManager::infantryElf, &DeskManager::pikemanElf, &DeskManager::cavalryElf};
constexpr PerKind<platform::Ref<platform::GameObject> DeskManager::*> kEnemyTemplates = {
    &DeskManager::archerUndead, &DeskManager::infantryUndead, &DeskManager::pikemanUndead, &DeskManager::cavalryUndead};

}  // namespace

// With willCreate off, the old board is still cleared and the budget still set, but nothing new is
// built. Tiles must come before units, because units take their place from the tiles.
void DeskManager::CreateLevel(std::shared_ptr<TableData> data) {
  redGoldForLevel = data->redGold;
  ClearUnitsFromEditor();
  ClearTilesFromEditor();
  if (!willCreate) return;
  CreateTiles(data);
  CreateUnits(data);
  uiGold->SetRedGold(data->redGold);
}

void DeskManager::ClearLevel() {
  ClearUnitsFromEditor();
  ClearTilesFromEditor();
}

void DeskManager::ClearUnitsFromEditor() {
  ClearContainer(allyUnits);
  ClearContainer(enemyUnits);
  ClearContainer(destroyedUnits);
}

void DeskManager::ClearTilesFromEditor() {
  // At once, so that tiles gathered later in the same call are only the new ones.
  while (tileParent->ChildCount() > 0) GetScene().DestroyImmediate(tileParent->Child(0));
}

void DeskManager::CreateTilesFromEditor(std::shared_ptr<TableData> data) {
  ClearTilesFromEditor();
  CreateTiles(data);
}

void DeskManager::CreateUnitsFromEditor(std::shared_ptr<TableData> data) {
  ClearUnitsFromEditor();
  CreateUnits(std::move(data));
}

void DeskManager::CreateTiles(const std::shared_ptr<TableData>& data) {
  const glm::vec3 parent = tileParent->Position();
  const glm::vec3 tileSize = tileAlly->GetComponent<platform::BoxCollider>()->size;
  // The halves are whole numbers: an xSize of 7 moves the origin by 3 - 1 = 2 along x, and a zSize
  // of 9 by 4 + 1 = 5 along z.
  const glm::vec3 origin(parent.x + static_cast<float>(Half(xSize)) - 1.0f, parent.y - 0.16f,
                         parent.z + static_cast<float>(Half(zSize)) + 1.0f);
  const glm::quat noRotation(1.0f, 0.0f, 0.0f, 0.0f);
  for (std::size_t c = 0; c < data->tableData.size(); ++c) {
    const auto& column = data->tableData[c]->columnData;
    for (std::size_t r = 0; r < column.size(); ++r) {
      const std::shared_ptr<TileData>& tile = column[r];
      // The ally tile is the fallback, so heal and damage tiles use it whichever team they belong
      // to. Only normal tiles differ by team, and an obstacle takes its own template for either
      // side.
      platform::GameObject* tileTemplate = tileAlly.Get();
      if (tile->tileType == TileTypes::NORMAL && tile->teamType != TeamTypes::ONE) tileTemplate = tileEnemy.Get();
      if (tile->tileType == TileTypes::OBSTACLE) tileTemplate = tileObstaclePrefab.Get();
      // Rows run toward smaller x and columns toward smaller z. With tiles 1 wide and a margin of
      // 0.1, row 3 lies 3.3 from the origin.
      const glm::vec3 place(origin.x - (tileSize.x + xMargin) * static_cast<float>(r), origin.y,
                            origin.z - (tileSize.z + zMargin) * static_cast<float>(c));
      platform::GameObject& copy = GetScene().Instantiate(*tileTemplate, place, noRotation);
      // Appends the tile as the last child, column by column and row by row within each, which is
      // the order TileAt counts in.
      copy.SetParent(tileParent.Get());
      copy.GetComponent<UnitTile>()->SetTileData(tile);
    }
  }
  RebuildNavigation();
}

void DeskManager::CreateUnits(std::shared_ptr<TableData> data) {
  // Kept before the tile check, so TileAt knows the level even when no unit can be placed.
  tableData = data;
  GenerateTilePoints();
  if (tilePoints.empty()) {
    platform::Log::Error("Generate tile before creating units !!!");
    return;
  }
  for (std::size_t c = 0; c < data->tableData.size(); ++c) {
    const auto& column = data->tableData[c]->columnData;
    for (std::size_t r = 0; r < column.size(); ++r) {
      const TileData& tile = *column[r];
      // Only enemies come from the level data; tiles of team ONE are left for the player, and
      // nobody stands on an obstacle.
      if (tile.teamType == TeamTypes::ONE || tile.tileType == TileTypes::OBSTACLE) continue;
      if (tile.unitType == UnitTypes::NONE) continue;
      // The army stands on the tiles as if every column held zSize tiles; a shorter board has no
      // tile at that index, and reading past the last one would be a crash.
      const std::size_t index = c * static_cast<std::size_t>(zSize) + r;
      // With a zSize of 5, column 2 and tile 3 give index 13. On a board of 12 tiles that unit is
      // logged and left out, and the rest are still placed.
      if (index >= tilePoints.size()) {
        platform::Log::Error("No tile for the enemy unit of column " + std::to_string(c) + ", tile " +
                             std::to_string(r) + ": the board has " + std::to_string(tilePoints.size()) + " tiles");
        continue;
      }
      platform::GameObject& tileObject = *tilePoints[index];
      tileObject.GetComponent<UnitTile>()->isEnemy = true;
      platform::GameObject& unit =
          GetScene().Instantiate(EnemyTemplate(tile.unitType), tileObject.Position(), tileObject.Rotation());
      unit.SetParent(enemyUnits.Get());
    }
  }
}

void DeskManager::GenerateTilePoints() {
  tilePoints.clear();
  for (const auto& child : tileParent->Children()) tilePoints.emplace_back(child.get());
}

// Adds up the real column lengths, so columns may differ: with lengths 5 and 4 ahead of it, column
// 2, row 1 is child 5 + 4 + 1 = 10. Gives null before a level is known, outside the level, or when
// fewer tiles exist than the data describes.
UnitTile* DeskManager::TileAt(int column, int row) const {
  if (!tableData || column < 0 || row < 0) return nullptr;
  const auto& columns = tableData->tableData;
  if (column >= static_cast<int>(columns.size()) || row >= static_cast<int>(columns[column]->columnData.size()))
    return nullptr;
  std::size_t index = static_cast<std::size_t>(row);
  for (int c = 0; c < column; ++c) index += columns[c]->columnData.size();
  const auto& tiles = tileParent->Children();
  return index < tiles.size() ? tiles[index]->GetComponent<UnitTile>() : nullptr;
}

platform::GameObject& DeskManager::PlaceUnit(UnitTypes unitType, const VoGameData::UnitUpgrade& upgrade,
                                             UnitTile& tile) {
  return PlaceUnit(AllyTemplate(unitType), upgrade, tile);
}

platform::GameObject& DeskManager::PlaceUnit(const platform::GameObject& unitTemplate,
                                             const VoGameData::UnitUpgrade& upgrade, UnitTile& tile) {
  platform::GameObject& tileObject = *tile.GetGameObject();
  platform::GameObject& unit = GetScene().Instantiate(unitTemplate, tileObject.Position(), tileObject.Rotation());
  // Half a turn about the vertical axis, so the player's units face opposite to the enemy units,
  // which keep the tile's rotation.
  unit.localRotation = unit.localRotation * glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  tile.unit = unit;
  // The order of children in allyUnits is the order of placement, which BattleReplay reads back to
  // rebuild the army.
  unit.SetParent(allyUnits.Get());
  unit.GetComponent<UnitManager>()->SetUpgrade(upgrade);
  return unit;
}

void DeskManager::CreateUnitFromUI(UnitTypes type, UnitTile& unitTile) {
  CreateUnit(AllyTemplate(type), UnitKinds::OrInfantry(type).price, *upgradeManager->UpgradesOf(type), unitTile);
}

void DeskManager::CreateUnit(const platform::GameObject& obj, int unitPrice, const VoGameData::UnitUpgrade& upgrade,
                             UnitTile& unitTile) {
  // Spending the last coin is allowed: 10 gold buys a unit for 10 and leaves 0, while a price of
  // 11 is refused before anything is placed or charged.
  if (redGoldForLevel - unitPrice < 0) {
    warningManager->ShowWarningMessage("Not enough Red Gold to buy this unit.");
    return;
  }
  const platform::GameObject& unit = PlaceUnit(obj, upgrade, unitTile);
  redGoldForLevel -= unitPrice;
  uiGold->SetRedGold(redGoldForLevel);
  platform::Log::Info(std::string(TileTypeName(unitTile.tileData->tileType)) + ": " + unit.name + " (GameObject)");
}

void DeskManager::AddToRedGold(int price) {
  redGoldForLevel += price;
  uiGold->SetRedGold(redGoldForLevel);
}

platform::GameObject& DeskManager::AllyTemplate(UnitTypes unitType) const {
  return *(this->*kAllyTemplates[UnitKinds::OrInfantry(unitType).slot]);
}

platform::GameObject& DeskManager::EnemyTemplate(UnitTypes unitType) const {
  return *(this->*kEnemyTemplates[UnitKinds::OrInfantry(unitType).slot]);
}

// Gathers the whole board from tileParent's children, so old tiles must already be gone, or they
// would become ground again. An obstacle is listed twice, as ground and as obstacle. A failed
// build is only logged, and the board stays without a mesh.
void DeskManager::RebuildNavigation() {
  std::vector<platform::NavigationBox> ground;
  std::vector<platform::NavigationBox> obstacles;
  for (const auto& child : tileParent->Children()) {
    const auto* box = child->GetComponent<platform::BoxCollider>();
    const auto* tile = child->GetComponent<UnitTile>();
    // Children without a collider or a UnitTile are not part of the board's surface and are passed
    // over.
    if (!box || !tile) continue;
    ground.push_back(platform::NavigationBox::Of(*box));
    if (tile->tileData && tile->tileData->tileType == TileTypes::OBSTACLE) obstacles.push_back(ground.back());
  }
  if (const platform::NavigationBuild built = GetScene().System<platform::Navigation>().Build(ground, obstacles);
      !built)
    platform::Log::Warning("The board has no navigation mesh: " + built.failure);
}

void DeskManager::VisitReferences(platform::RefVisitor& visit) {
  visit(upgradeManager)(allyUnits)(enemyUnits)(destroyedUnits)(warningManager)(uiGold);
  visit(infantryElf)(archerElf)(cavalryElf)(pikemanElf);
  visit(infantryUndead)(archerUndead)(cavalryUndead)(pikemanUndead);
  visit(tileParent)(tileAlly)(tileEnemy)(tileObstaclePrefab)(tilePoints);
}
