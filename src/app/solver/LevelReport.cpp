#include "app/solver/LevelReport.h"

#include "app/solver/Figures.h"

namespace app::solver {

namespace {

constexpr const char* kBegin = "<!-- report -->";
constexpr const char* kEnd = "<!-- /report -->";

}  // namespace

std::string LevelReport::Markdown(const std::vector<LevelRow>& rows, const KindMatrix& matrix,
                                  const std::optional<RandomLevelFigures>& randomLevels, const std::string& figures) {
  std::string text =
      "| level | title | red gold | enemy army (its price) | cheapest win: cost, share of the gold | best margin | "
      "new players win | with modest upgrades | search |\n|---|---|---|---|---|---|---|---|---|\n";
  for (const LevelRow& row : rows) {
    text += "| " + row.file + " | " + row.title + " | " + std::to_string(row.budget) + " | " + row.enemy + " (" +
            std::to_string(row.enemyPrice) + ") | ";
    if (row.cheapest && row.cheapest->Won())
      text += std::to_string(row.cheapest->cost) + ", " + Percent(static_cast<float>(row.cheapest->cost) / row.budget);
    else
      text += "**" + row.problem + "**";
    text += " | " + (row.best && row.best->Won() ? Percent(row.best->allyHealth) : std::string("-")) + " | " +
            Percent(row.newPlayerShare) + " | " + Percent(row.upgradedShare) + " | " +
            (row.searchSeconds >= 0.0
                 ? OneDecimal(row.searchSeconds) + " s, " + std::to_string(row.searchBattles) + " battles"
                 : std::string("-")) +
            " |\n";
  }
  text += "\nThe best margin is the share of the army's health left at the end of its battle. New players: " +
          std::to_string(NEW_PLAYER_ARMIES) +
          " random armies per level (kinds drawn among those still affordable until none is, each on a random free "
          "tile), the same sample every run; with modest upgrades they carry what the blue gold of the levels before "
          "buys, spent in turn on health and attack damage of every kind.\n\n";
  text += "Kinds against each other at " + std::to_string(KindMatrix::PURSE) +
          " red gold on an open board (who won, and the share of its health the winner kept):\n\n" +
          KindMatrix::Markdown(matrix);
  if (randomLevels)
    text += "\nRandom levels, solved within their red gold: " + std::to_string(randomLevels->won) + " of " +
            std::to_string(randomLevels->levels) + " won.\n";
  return text + "\n" + figures + "\n";
}

std::string LevelReport::Splice(const std::string& document, const std::string& report) {
  const std::size_t begin = document.find(kBegin);
  const std::size_t end = document.find(kEnd);
  if (begin == std::string::npos || end == std::string::npos || end < begin) return report;
  const std::size_t after = begin + std::string(kBegin).size();
  return document.substr(0, after) + "\n" + report + document.substr(end);
}

}  // namespace app::solver
