// How the solver writes its figures: shares as whole percents, lengths with one decimal, correlations with two.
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

// Correlations, with their sign: "+0.16", "-0.92".
inline std::string TwoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.2f", value);
  return text;
}

}  // namespace app::solver
