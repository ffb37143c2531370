/*
 * Reads a level's tiles once, in the constructor, into the free ally tiles, the enemy units and
 * the extent of the board, then answers questions of price, fit and wording from them. Prices,
 * names and counters are looked up in UnitKinds by kind, so an army's cost follows from its kinds
 * alone. KINDS limits which enemy kinds are kept as they are, and sets the order in which Describe
 * lists them.
 */
#include "app/solver/LevelBoard.h"

#include <algorithm>

#include "core/UnitKinds.h"

namespace app::solver {

namespace {

// The reports write the kinds' names in running text.
std::string Lower(const char* name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

LevelBoard::LevelBoard(const TableData& level) : budget(level.redGold) {
  bool anyFree = false;
  for (std::size_t c = 0; c < level.tableData.size(); ++c) {
    const auto& column = level.tableData[c]->columnData;
    rows = std::max(rows, static_cast<int>(column.size()));
    for (std::size_t r = 0; r < column.size(); ++r) {
      const TileData& tile = *column[r];
      const Tile at{static_cast<int>(c), static_cast<int>(r)};
      // As the board places the enemy army: every unit type but NONE on an enemy tile that is no obstacle.
      if (tile.teamType != TeamTypes::ONE && tile.tileType != TileTypes::OBSTACLE && tile.unitType != UnitTypes::NONE) {
        // A kind outside KINDS is stored as infantry, so Describe, which counts only the kinds in
        // KINDS, leaves no enemy out.
        const bool known = std::find(std::begin(KINDS), std::end(KINDS), tile.unitType) != std::end(KINDS);
        enemies.push_back({known ? tile.unitType : UnitTypes::INFANTRY, at});
      }
      if (tile.teamType == TeamTypes::ONE && tile.tileType == TileTypes::NORMAL) {
        freeTiles.push_back(at);
        // The first free tile sets both columns, because their initial 0 stands for no tile yet:
        // with free tiles in columns 2 and 3, a plain minimum would leave backColumn at 0.
        frontColumn = anyFree ? std::max(frontColumn, at.column) : at.column;
        backColumn = anyFree ? std::min(backColumn, at.column) : at.column;
        anyFree = true;
      }
    }
  }
}

int LevelBoard::Price(UnitTypes kind) { return UnitKinds::OrInfantry(kind).price; }

int LevelBoard::Cost(const Army& army) {
  int cost = 0;
  for (const ArmyEntry& entry : army) cost += Price(entry.unitType);
  return cost;
}

std::string LevelBoard::Name(UnitTypes kind) { return Lower(UnitKinds::OrInfantry(kind).name); }

UnitTypes LevelBoard::CounterOf(UnitTypes enemy) { return UnitKinds::OrInfantry(enemy).counter; }

int LevelBoard::EnemyPrice() const {
  int price = 0;
  for (const EnemyUnit& enemy : enemies) price += Price(enemy.kind);
  return price;
}

std::string LevelBoard::WhyNoArmyFits() const {
  if (freeTiles.empty()) return "the board has no free ally tile";
  int cheapest = Price(KINDS[0]);
  for (const UnitTypes kind : KINDS) cheapest = std::min(cheapest, Price(kind));
  // A budget equal to the lowest price still buys one unit, so only a smaller one is refused.
  if (budget < cheapest)
    return std::to_string(budget) + " red gold buys no unit (the cheapest costs " + std::to_string(cheapest) + ")";
  return {};
}

std::vector<Tile> LevelBoard::OpenTiles(const Army& army) const {
  std::vector<Tile> open;
  for (const Tile& tile : freeTiles) {
    const bool taken = std::any_of(army.begin(), army.end(), [&](const ArmyEntry& entry) {
      return entry.column == tile.column && entry.row == tile.row;
    });
    // Tiles keep their board order, so a caller that takes the first of several equally near tiles
    // gets the same one each run.
    if (!taken) open.push_back(tile);
  }
  return open;
}

std::string LevelBoard::Describe(const std::vector<UnitTypes>& kinds) {
  std::string text;
  for (const UnitTypes kind : KINDS) {
    // Kinds that do not occur are skipped, and the plural starts at two.
    const auto count = std::count(kinds.begin(), kinds.end(), kind);
    if (count == 0) continue;
    if (!text.empty()) text += ", ";
    const UnitKind& named = UnitKinds::OrInfantry(kind);
    text += std::to_string(count) + " " + Lower(count > 1 ? named.plural : named.name);
  }
  return text.empty() ? "none" : text;
}

std::string LevelBoard::Describe(const Army& army) {
  std::vector<UnitTypes> kinds;
  for (const ArmyEntry& entry : army) kinds.push_back(entry.unitType);
  return Describe(kinds);
}

}  // namespace app::solver
