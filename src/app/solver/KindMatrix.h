// Each kind against each other kind at equal price on an open board, melee in front and archers behind on both
// sides: the table that shows the balance's roles and counters at a glance.
#pragma once

#include <array>
#include <memory>

#include "app/solver/BattlePool.h"
#include "app/solver/Verdict.h"
#include "core/TableData.h"

namespace app::solver {

class KindMatrix {
 public:
  static constexpr int PURSE = 1050;  // buys 10 infantry, 8 pikemen, 7 archers or 6 cavalry

  // cells[a][b]: the player's army of kind a against the enemy's of kind b, kinds in LevelBoard::KINDS order.
  std::array<std::array<Verdict, 4>, 4> cells;

  static KindMatrix Fight(BattlePool& pool);
  // The open board with the enemy army of one kind.
  static std::shared_ptr<TableData> Level(UnitTypes enemy);
  static std::string Markdown(const KindMatrix& matrix);
};

}  // namespace app::solver
