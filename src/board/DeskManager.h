// The board: lays out the tiles and the enemy army of a level, clears them again, and holds the red
// gold the player has left for the level.
#pragma once

#include <memory>
#include <vector>

#include "battle/IArmyContainers.h"
#include "core/TableData.h"
#include "core/UnitUpgrade.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class UIGold;
class UnitTile;
class UpgradeManager;
class WarningManager;

class DeskManager final : public IArmyContainers {
 public:
  platform::Ref<UpgradeManager> upgradeManager;
  platform::Ref<platform::GameObject> allyUnits;
  platform::Ref<platform::GameObject> enemyUnits;
  platform::Ref<platform::GameObject> destroyedUnits;
  platform::Ref<WarningManager> warningManager;
  platform::Ref<UIGold> uiGold;
  platform::Ref<platform::GameObject> infantryElf, archerElf, cavalryElf, pikemanElf;
  platform::Ref<platform::GameObject> infantryUndead, archerUndead, cavalryUndead, pikemanUndead;
  platform::Ref<platform::GameObject> tileParent;
  platform::Ref<platform::GameObject> tileAlly;
  platform::Ref<platform::GameObject> tileEnemy;
  platform::Ref<platform::GameObject> tileObstaclePrefab;
  int xSize = 8;
  int zSize = 7;
  float xMargin = 0.02f;
  float zMargin = 0.03f;
  std::vector<platform::Ref<platform::GameObject>> tilePoints;
  bool willCreate = true;
  std::shared_ptr<TableData> tableData;
  int redGoldForLevel = 0;

  void CreateLevel(std::shared_ptr<TableData> data);
  platform::Ref<platform::GameObject> AllyArmy() const override { return allyUnits; }
  platform::Ref<platform::GameObject> EnemyArmy() const override { return enemyUnits; }
  // Kept as named; nothing in the game calls it yet.
  void ClearLevel();
  void ClearUnitsFromEditor();
  void ClearTilesFromEditor();
  // Kept as named; nothing in the game calls it yet.
  void CreateTilesFromEditor(std::shared_ptr<TableData> data);
  // Kept as named; nothing in the game calls it yet.
  void CreateUnitsFromEditor(std::shared_ptr<TableData> data);
  void CreateTiles(const std::shared_ptr<TableData>& data);
  void CreateUnits(std::shared_ptr<TableData> data);
  void GenerateTilePoints();
  // The tile of a column and row of the level last built, in the order the board laid them out; null off the board.
  UnitTile* TileAt(int column, int row) const;
  // What a purchase does once it is paid for: the player's unit of that kind stands on the tile,
  // turned to face the enemy, with the kind's upgrades.
  platform::GameObject& PlaceUnit(UnitTypes unitType, const VoGameData::UnitUpgrade& upgrade, UnitTile& tile);
  platform::GameObject& PlaceUnit(const platform::GameObject& unitTemplate, const VoGameData::UnitUpgrade& upgrade,
                                  UnitTile& tile);
  // Buys a unit of the kind on the tile with the kind's price and the upgrade levels bought so far; every kind
  // but archer, cavalry and pikeman buys as infantry.
  void CreateUnitFromUI(UnitTypes type, UnitTile& unitTile);
  // Refused with a warning when the red gold left is below the price; a price equal to it is accepted.
  void CreateUnit(const platform::GameObject& obj, int unitPrice, const VoGameData::UnitUpgrade& upgrade,
                  UnitTile& unitTile);
  void AddToRedGold(int price);
  // The player's unit template of a kind; every kind but archer, cavalry and pikeman is infantry.
  platform::GameObject& AllyTemplate(UnitTypes unitType) const;

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  // The walkable board for the units' agents: every tile's top, obstacles cut out.
  void RebuildNavigation();
  platform::GameObject& EnemyTemplate(UnitTypes unitType) const;
};
