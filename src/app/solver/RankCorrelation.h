// Spearman's rank correlation of a curve with its levels: -1 when each level is harder than the one before, +1 when
// each is easier, near 0 when the order of difficulty has nothing to do with the order of play.
#pragma once

#include <vector>

namespace app::solver {

class RankCorrelation {
 public:
  RankCorrelation() = delete;
  // The correlation of values[i] with i; tied values share their mean rank. 0 for fewer than two values, or when
  // every value is the same (a flat curve does not fall).
  static double WithOrder(const std::vector<float>& values);
};

}  // namespace app::solver
