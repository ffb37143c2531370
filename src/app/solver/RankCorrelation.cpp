/*
 * Replaces the values by their ranks, then correlates those ranks with the positions 1 to n by the
 * ordinary product-moment formula, which also holds when ranks are tied.
 */
#include "app/solver/RankCorrelation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace app::solver {

namespace {

std::vector<double> Ranks(const std::vector<float>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size());
  for (std::size_t first = 0; first < order.size();) {
    std::size_t last = first;
    while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]]) ++last;
    // Positions count from 0 and ranks from 1: a tie over positions 1 and 2 gives both values (1 +
    // 2) / 2 + 1 = 2.5.
    const double mean = (static_cast<double>(first) + static_cast<double>(last)) / 2.0 + 1.0;
    for (std::size_t i = first; i <= last; ++i) ranks[order[i]] = mean;
    first = last + 1;
  }
  return ranks;
}

}  // namespace

double RankCorrelation::WithOrder(const std::vector<float>& values) {
  const std::size_t n = values.size();
  if (n < 2) return 0.0;
  const std::vector<double> ranks = Ranks(values);
  // Sharing mean ranks keeps their sum, so ranks and positions have this same mean.
  const double mean = (static_cast<double>(n) + 1.0) / 2.0;
  double both = 0.0, spreadOfRanks = 0.0, spreadOfOrder = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double order = static_cast<double>(i) + 1.0 - mean;
    const double rank = ranks[i] - mean;
    both += order * rank;
    spreadOfRanks += rank * rank;
    spreadOfOrder += order * order;
  }
  // When all values tie, each rank equals the mean and the division would be 0 by 0.
  if (spreadOfRanks == 0.0) return 0.0;
  return both / std::sqrt(spreadOfRanks * spreadOfOrder);
}

}  // namespace app::solver
