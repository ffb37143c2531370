// The two player curves drawn as a small SVG chart for the designers' notes: win share (0 to 100%) by story level.
#pragma once

#include <string>
#include <vector>

namespace app::solver {

class CurveChart {
 public:
  CurveChart() = delete;
  // Where the chart lies beside the report `reportPath`, and how the report links it.
  static std::string PathBeside(const std::string& reportPath);
  static constexpr const char* LINK = "images/level-curves.svg";
  // One line per curve, shares from 0 to 1 by level from 1 on.
  static std::string Svg(const std::vector<float>& newPlayer, const std::vector<float>& steadyPlayer);
};

}  // namespace app::solver
