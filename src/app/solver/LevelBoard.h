// What the solver reads from a level: the red gold, the free ally tiles and the enemy army on its tiles.
#pragma once

#include <string>
#include <vector>

#include "app/ArmyFile.h"
#include "core/TableData.h"

namespace app::solver {

using Army = std::vector<ArmyEntry>;

struct Tile {
  int column = 0;
  int row = 0;
  bool operator==(const Tile&) const = default;
};

struct EnemyUnit {
  UnitTypes kind = UnitTypes::INFANTRY;
  Tile tile;
};

class LevelBoard {
 public:
  static constexpr UnitTypes KINDS[] = {UnitTypes::ARCHER, UnitTypes::INFANTRY, UnitTypes::PIKEMAN, UnitTypes::CAVALRY};

  explicit LevelBoard(const TableData& level);

  int budget = 0;
  std::vector<Tile> freeTiles;  // in board order
  std::vector<EnemyUnit> enemies;
  int frontColumn = 0;  // the ally column nearest the enemy
  int backColumn = 0;   // the ally column farthest from it
  int rows = 0;

  static int Price(UnitTypes kind);
  static int Cost(const Army& army);
  static std::string Name(UnitTypes kind);
  // The kind a player learns to send against `enemy`.
  static UnitTypes CounterOf(UnitTypes enemy);
  // The enemy army at the player's prices, as a random level prices its red gold.
  int EnemyPrice() const;
  // Why no army at all fits the level (no free ally tile, or red gold that buys no unit); empty when one does.
  std::string WhyNoArmyFits() const;
  // The free tiles no unit of `army` stands on.
  std::vector<Tile> OpenTiles(const Army& army) const;
  // "2 archers, 1 pikeman", kinds in a fixed order; "none" for an empty list.
  static std::string Describe(const std::vector<UnitTypes>& kinds);
  static std::string Describe(const Army& army);
};

}  // namespace app::solver
