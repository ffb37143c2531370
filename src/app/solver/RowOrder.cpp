/*
 * Lists the rows from 0 to rows - 1, either outward from the middle or shuffled with a seeded
 * Dice; zero rows give an empty list.
 */
#include "app/solver/RowOrder.h"

#include <utility>

#include "app/solver/Dice.h"

namespace app::solver {

std::vector<int> RowOrder::MiddleOut(int rows) {
  std::vector<int> order;
  const int middle = (rows - 1) / 2;
  for (int step = 0; static_cast<int>(order.size()) < rows; ++step) {
    if (middle - step >= 0) order.push_back(middle - step);
    // Step 0 is left out here, or the middle row would come twice.
    if (step > 0 && middle + step < rows) order.push_back(middle + step);
  }
  return order;
}

std::vector<int> RowOrder::Shuffled(int rows, std::uint64_t seed) {
  std::vector<int> order;
  for (int row = 0; row < rows; ++row) order.push_back(row);
  Dice dice(seed);
  for (int i = rows - 1; i > 0; --i)
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(dice.Below(i + 1))]);
  return order;
}

}  // namespace app::solver
