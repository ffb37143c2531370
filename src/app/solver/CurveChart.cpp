/*
 * Builds the chart as one SVG string, from a grid with labels up to the two curves and a legend. X
 * and Y turn a level index and a share into chart units, and grid, labels and curves all go
 * through them, so they line up. Later elements are painted over earlier ones, so the background
 * comes first.
 */
#include "app/solver/CurveChart.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace app::solver {

namespace {

constexpr double kWidth = 720, kHeight = 360;
constexpr double kLeft = 56, kRight = 16, kTop = 40, kBottom = 44;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Spreads the levels over the 648 units between the margins: with ten levels the first lies at 56,
// the last at 704, with steps of 72. A single level goes to the middle, 380, which also avoids
// dividing by zero.
double X(std::size_t level, std::size_t levels) {
  const double span = kWidth - kLeft - kRight;
  return levels < 2 ? kLeft + span / 2 : kLeft + span * static_cast<double>(level) / static_cast<double>(levels - 1);
}

// SVG counts y downwards, so the share is turned over: 1 lies at 40, 0.5 at 178 and 0 at 316.
// Shares outside 0 to 1 are held at the edge of the plot.
double Y(float share) { return kTop + (kHeight - kTop - kBottom) * (1.0 - std::clamp(share, 0.0f, 1.0f)); }

// Blue and orange, full and dashed, dots and squares: told apart without colour too.
std::string Curve(const std::vector<float>& shares, std::size_t levels, const char* colour, bool dashed, bool squares) {
  std::string points;
  std::string marks;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const std::string x = Number(X(i, levels)), y = Number(Y(shares[i]));
    points += (i ? " " : "") + x + "," + y;
    // A square is placed by its corner, so half its width of 6 is taken off to centre it on the
    // point; a circle already is.
    marks += squares ? "<rect x=\"" + Number(X(i, levels) - 3) + "\" y=\"" + Number(Y(shares[i]) - 3) +
                           "\" width=\"6\" height=\"6\" fill=\"" + colour + "\"/>"
                     : "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"3.5\" fill=\"" + colour + "\"/>";
  }
  return "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"2.5\"" +
         (dashed ? " stroke-dasharray=\"7 4\"" : "") + " points=\"" + points + "\"/>\n" + marks + "\n";
}

}  // namespace

// A report at "docs/report.md" puts the chart in the images folder under "docs"; a bare file name
// gives just the link itself.
std::string CurveChart::PathBeside(const std::string& reportPath) {
  return (std::filesystem::path(reportPath).parent_path() / LINK).string();
}

std::string CurveChart::Svg(const std::vector<float>& newPlayer, const std::vector<float>& steadyPlayer) {
  // The longer curve sets the axis for both, so a level has the same x on each and the shorter
  // curve simply ends early.
  const std::size_t levels = std::max(newPlayer.size(), steadyPlayer.size());
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(kWidth) + "\" height=\"" +
                    Number(kHeight) + "\" viewBox=\"0 0 " + Number(kWidth) + " " + Number(kHeight) +
                    "\" font-family=\"sans-serif\" font-size=\"12\">\n"
                    "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  for (const int percent : {0, 25, 50, 75, 100}) {
    const std::string y = Number(Y(static_cast<float>(percent) / 100.0f));
    svg += "<line x1=\"" + Number(kLeft) + "\" y1=\"" + y + "\" x2=\"" + Number(kWidth - kRight) + "\" y2=\"" + y +
           "\" stroke=\"#ddd\"/><text x=\"" + Number(kLeft - 8) + "\" y=\"" + Number(Y(percent / 100.0f) + 4) +
           "\" text-anchor=\"end\">" + std::to_string(percent) + "%</text>\n";
  }
  // The index starts at 0 but the story's levels are labelled from 1.
  for (std::size_t i = 0; i < levels; ++i)
    svg += "<text x=\"" + Number(X(i, levels)) + "\" y=\"" + Number(kHeight - kBottom + 16) +
           "\" text-anchor=\"middle\">" + std::to_string(i + 1) + "</text>\n";
  svg += "<text x=\"" + Number((kLeft + kWidth - kRight) / 2) + "\" y=\"" + Number(kHeight - 8) +
         "\" text-anchor=\"middle\">story level</text>\n";
  svg += Curve(newPlayer, levels, "#1f6fb4", false, false);
  svg += Curve(steadyPlayer, levels, "#d95f02", true, true);
  // The legend sits at fixed places in the top margin, above the 100% line at 40, and repeats the
  // colours and marks of the curves.
  svg += "<circle cx=\"" + Number(kLeft + 8) + "\" cy=\"18\" r=\"3.5\" fill=\"#1f6fb4\"/><text x=\"" +
         Number(kLeft + 18) + "\" y=\"22\">new player, no upgrades</text>\n";
  svg += "<rect x=\"" + Number(kLeft + 235) + "\" y=\"15\" width=\"6\" height=\"6\" fill=\"#d95f02\"/><text x=\"" +
         Number(kLeft + 248) + "\" y=\"22\">steady player, the upgrades the story's rewards buy</text>\n";
  return svg + "</svg>\n";
}

}  // namespace app::solver
