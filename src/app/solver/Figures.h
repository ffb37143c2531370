// How the solver writes its figures: shares as whole percents, lengths with one decimal.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace app::solver {

inline std::string Percent(float share) { return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + "%"; }

inline std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace app::solver
