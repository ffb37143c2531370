/*
 * Pits each kind against each other kind and itself, both sides spending the same purse, and
 * writes the outcomes as a Markdown table. Level builds an enemy side of one kind, Fight sets an
 * allied side of one kind against it, and TileOf lays out both sides as mirror images. The trials,
 * the cells and the table rows all follow the order of LevelBoard::KINDS.
 */
#include "app/solver/KindMatrix.h"

#include "app/solver/Figures.h"
#include "app/solver/LevelBoard.h"

namespace app::solver {

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 7;

// The i-th tile of a side, middle rows first; melee fills the front column first, archers the back one.
Tile TileOf(int i, UnitTypes kind, bool enemy) {
  constexpr int kMiddleOut[kRows] = {3, 2, 4, 1, 5, 0, 6};
  // Each column takes seven units before the next begins, so unit 7 stands in the second column at
  // row 3. Up to 28 units stay within their side's four columns.
  const int depth = i / kRows;  // 0: the first column filled
  const bool back = kind == UnitTypes::ARCHER;
  // Melee allies start at column 3 and archers at column 0; the enemy's mirrored columns are 4 and
  // 7.
  const int allyColumn = back ? depth : kColumns / 2 - 1 - depth;
  return {enemy ? kColumns - 1 - allyColumn : allyColumn, kMiddleOut[i % kRows]};
}

// The division rounds down and leaves the rest unspent: a purse of 20 at price 3 would buy six
// units.
int CountFor(UnitTypes kind) { return KindMatrix::PURSE / LevelBoard::Price(kind); }

}  // namespace

std::shared_ptr<TableData> KindMatrix::Level(UnitTypes enemy) {
  auto level = std::make_shared<TableData>();
  level->title = "Kinds at equal price";
  level->redGold = PURSE;
  level->levelState = std::make_shared<LevelState>();
  for (int c = 0; c < kColumns; ++c) {
    auto column = std::make_shared<ColumnData>();
    for (int r = 0; r < kRows; ++r) {
      auto tile = std::make_shared<TileData>();
      // The right half, columns 4 to 7, becomes the enemy's; the other tiles keep their defaults.
      if (c >= kColumns / 2) {
        tile->teamType = TeamTypes::TWO;
        tile->raceType = RaceTypes::UNDEAD;
      }
      column->columnData.push_back(std::move(tile));
    }
    level->tableData.push_back(std::move(column));
  }
  for (int i = 0; i < CountFor(enemy); ++i) {
    const Tile at = TileOf(i, enemy, true);
    level->tableData[static_cast<std::size_t>(at.column)]->columnData[static_cast<std::size_t>(at.row)]->unitType =
        enemy;
  }
  return level;
}

KindMatrix KindMatrix::Fight(BattlePool& pool) {
  const auto progress = VoGameData::GameData::CreateDefault();
  std::vector<Trial> trials;
  for (const UnitTypes ally : LevelBoard::KINDS) {
    Army army;
    for (int i = 0; i < CountFor(ally); ++i) {
      const Tile at = TileOf(i, ally, false);
      army.push_back({ally, at.column, at.row});
    }
    for (const UnitTypes enemy : LevelBoard::KINDS) {
      trials.push_back({Level(enemy), army, progress});
    }
  }
  const std::vector<TrialResult> results = pool.Fight(trials);
  KindMatrix matrix;
  // Trials were added ally by ally with the enemies inside, so the pair a, b is at a * 4 + b: ally
  // 2 against enemy 1 is trial 9.
  for (std::size_t a = 0; a < 4; ++a)
    for (std::size_t b = 0; b < 4; ++b)
      matrix.cells[a][b] = Verdict::Of(results[a * 4 + b], LevelBoard::Cost(trials[a * 4 + b].army));
  return matrix;
}

std::string KindMatrix::Markdown(const KindMatrix& matrix) {
  std::string text = "| elves against undead |";
  for (const UnitTypes kind : LevelBoard::KINDS) text += std::string(" ") + LevelBoard::Name(kind) + " |";
  text += "\n|---|---|---|---|---|\n";
  for (std::size_t a = 0; a < 4; ++a) {
    const UnitTypes kind = LevelBoard::KINDS[a];
    text += "| " + std::to_string(CountFor(kind)) + " " + LevelBoard::Name(kind) + " |";
    for (std::size_t b = 0; b < 4; ++b) {
      // The percentage is the health left to the side named by the outcome: the elves' after a
      // win, the undead's otherwise.
      const Verdict& cell = matrix.cells[a][b];
      text += std::string(cell.Won() ? " won, " : " lost, ") +
              Percent(cell.Won() ? cell.allyHealth : cell.enemyHealth) + " |";
    }
    text += "\n";
  }
  return text;
}

}  // namespace app::solver
