// The order in which an army's units take the rows of a column: from the middle outward as a player lines up, or
// shuffled to see whether the placement matters.
#pragma once

#include <cstdint>
#include <vector>

namespace app::solver {

class RowOrder {
 public:
  RowOrder() = delete;
  // 3, 2, 4, 1, 5, 0, 6 for seven rows: the upper of two middle rows first.
  static std::vector<int> MiddleOut(int rows);
  // Every row once, in an order that only the seed decides.
  static std::vector<int> Shuffled(int rows, std::uint64_t seed);
};

}  // namespace app::solver
