/*
 * Writes the level report as Markdown and places it inside a larger document. Markdown joins the
 * level table, the curves, the recipe table, the table of proof needs and the kinds matrix into
 * one string, in that order, and appends the caller's figures last. It fights no battles: the
 * numbers come from the findings, apart from the correlations, counts and shares worked out while
 * writing. Splice then swaps the text between two marker comments for the new report.
 */
#include "app/solver/LevelReport.h"

#include <algorithm>

#include "app/solver/CurveChart.h"
#include "app/solver/Figures.h"

namespace app::solver {

namespace {

constexpr const char* kBegin = "<!-- report -->";
constexpr const char* kEnd = "<!-- /report -->";

// One column per level: a mark where the plan wins, and below them how many plans win each level.
std::string RecipeTable(const std::vector<RecipeWins>& recipes, std::size_t levels) {
  // The header and its rule grow in the same loop, since a Markdown table needs the same number of
  // cells in both.
  std::string text = "| enemy-blind recipe | wins |";
  std::string rule = "|---|---|";
  for (std::size_t i = 0; i < levels; ++i) {
    text += " " + std::to_string(i + 1) + " |";
    rule += "---|";
  }
  text += "\n" + rule + "\n";
  // Column totals are gathered while the rows are written, so the last line needs no second pass
  // over the recipes.
  std::vector<int> winners(levels, 0);
  for (const RecipeWins& recipe : recipes) {
    text += "| " + recipe.plan + " | " + std::to_string(recipe.Count()) + " |";
    for (std::size_t i = 0; i < levels; ++i) {
      // A recipe with fewer entries than there are levels gets empty cells for the rest, which
      // keeps its row as wide as the header.
      const bool won = i < recipe.levels.size() && recipe.levels[i];
      winners[i] += won;
      text += won ? " x |" : " |";
    }
    text += "\n";
  }
  // The empty second cell stands under the wins column, so the totals line up with their levels.
  text += "| recipes that win the level | |";
  for (const int count : winners) text += " " + std::to_string(count) + " |";
  return text + "\n";
}

std::string KindNames(const std::vector<UnitTypes>& kinds) {
  std::string text;
  for (const UnitTypes kind : kinds) text += (text.empty() ? "" : ", ") + LevelBoard::Name(kind);
  return text.empty() ? "-" : text;
}

// One row per level with a proof: the kinds no swap replaces, the swaps that still win, and how the moved rows fare.
std::string NeedsTable(const std::vector<LevelRow>& rows) {
  std::string text =
      "| level | proof | kinds it needs | swaps that still win | rows shuffled: lost | rows mirrored |\n"
      "|---|---|---|---|---|---|\n";
  for (const LevelRow& row : rows) {
    // Index 0 is the cheapest proof and index 1 the best one. The file name is written only for
    // index 0, so the two rows read as one group.
    for (std::size_t p = 0; p < 2; ++p) {
      // A proof without needs gets no row, so a level with neither is absent from this table.
      if (!row.needs[p]) continue;
      const ProofNeeds& needs = *row.needs[p];
      std::string winning;
      for (const std::string& swap : needs.winning) winning += (winning.empty() ? "" : ", ") + swap;
      text += "| " + (p ? std::string() : row.file) + " | " + (p ? "best: " : "cheapest: ") + needs.proof + " | " +
              KindNames(needs.kinds) + " | " + (winning.empty() ? "-" : winning) + " | " +
              std::to_string(needs.shufflesLost) + " of " + std::to_string(needs.shuffles) + " | " +
              (needs.mirrorLost ? "lost" : "won") + " |\n";
    }
  }
  return text;
}

}  // namespace

int RecipeWins::Count() const { return static_cast<int>(std::count(levels.begin(), levels.end(), true)); }

std::string LevelReport::Markdown(const LevelFindings& findings, const KindMatrix& matrix,
                                  const std::optional<RandomLevelFigures>& randomLevels, const std::string& figures) {
  const std::vector<LevelRow>& rows = findings.rows;
  const PlayerCurves& curves = findings.curves;
  std::string text =
      "| level | title | red gold | enemy army (its price) | cheapest win: cost, share of the gold | best margin | "
      "new player wins | steady player wins | search |\n|---|---|---|---|---|---|---|---|---|\n";
  // Both curves are read at the row's own index, so each must hold an entry for every row.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LevelRow& row = rows[i];
    text += "| " + row.file + " | " + row.title + " | " + std::to_string(row.budget) + " | " + row.enemy + " (" +
            std::to_string(row.enemyPrice) + ") | ";
    // A missing proof and one that no longer wins are treated alike: the cell shows the row's
    // problem in bold instead of a cost. The cast keeps the share a fraction, as 300 of 400 would
    // be 0 in whole numbers and is 0.75 here.
    if (row.cheapest && row.cheapest->Won())
      text += std::to_string(row.cheapest->cost) + ", " + Percent(static_cast<float>(row.cheapest->cost) / row.budget);
    else
      text += "**" + row.problem + "**";
    // The best proof shows a dash unless it won. Search figures appear only when the seconds are
    // not negative, since the initial -1 marks a level that was not searched afresh.
    text += " | " + (row.best && row.best->Won() ? Percent(row.best->allyHealth) : std::string("-")) + " | " +
            Percent(curves.newPlayer[i]) + " | " + Percent(curves.steadyPlayer[i]) + " | " +
            (row.searchSeconds >= 0.0
                 ? OneDecimal(row.searchSeconds) + " s, " + std::to_string(row.searchBattles) + " battles"
                 : std::string("-")) +
            " |\n";
  }
  text += "\nThe best margin is the share of the army's health left at the end of its battle. The new player fights " +
          std::to_string(NEW_PLAYER_ARMIES) +
          " random armies per level (kinds drawn among those still affordable until none is, each on a random free "
          "tile), the same sample every run, without upgrades; the steady player fights the same armies with what "
          "the blue gold of the levels before buys, spent as it arrives in turn on health and attack damage of every "
          "kind.\n\n";
  text += "![Win share by level: the new player and the steady player](" + std::string(CurveChart::LINK) + ")\n\n";
  text +=
      "Rank correlation of win share with level (Spearman; -1 when every level is harder than the one before): "
      "new player over levels 1-" +
      std::to_string(std::min<std::size_t>(rows.size(), PlayerCurves::NEW_PLAYER_LEVELS)) + ": " +
      TwoDecimals(curves.NewPlayerFall()) + "; steady player over levels 1-" + std::to_string(rows.size()) + ": " +
      TwoDecimals(curves.SteadyPlayerFall()) + ".\n\n";
  // The recipe table gets the number of rows, not of recipe entries, so its columns match the
  // levels listed above.
  text +=
      "Enemy-blind recipes (`assets/levels/recipes.json`): plans that read only the red gold and the free "
      "tiles. A recipe wins a level (x) when its army wins there; shuffled, when every one of its armies on rows "
      "shuffled by the seeds of the recipe file wins.\n\n" +
      RecipeTable(findings.recipes, rows.size()) + "\n";
  text +=
      "What each level's proofs need (the cheapest and the one with the best margin): their units of one kind swapped "
      "for another kind at no more red gold "
      "(on their tiles, more of a cheaper kind on the open tiles nearest them), their rows shuffled by the recipes' "
      "seeds, and their rows mirrored, each fought once without upgrades.\n\n" +
      NeedsTable(rows) + "\n";
  text += "Kinds against each other at " + std::to_string(KindMatrix::PURSE) +
          " red gold on an open board (who won, and the share of its health the winner kept):\n\n" +
          KindMatrix::Markdown(matrix);
  // Without random level figures the paragraph is left out altogether, rather than shown as 0 of
  // 0.
  if (randomLevels)
    text += "\nRandom levels, solved within their red gold: " + std::to_string(randomLevels->won) + " of " +
            std::to_string(randomLevels->levels) + " won.\n";
  return text + "\n" + figures + "\n";
}

std::string LevelReport::Splice(const std::string& document, const std::string& report) {
  const std::size_t begin = document.find(kBegin);
  const std::size_t end = document.find(kEnd);
  // Both markers are needed, in the right order; otherwise the document's own text is dropped and
  // the report is returned alone.
  if (begin == std::string::npos || end == std::string::npos || end < begin) return report;
  // Both markers stay in the result, so a later run finds them again and replaces this report
  // instead of adding a second one.
  const std::size_t after = begin + std::string(kBegin).size();
  return document.substr(0, after) + "\n" + report + document.substr(end);
}

}  // namespace app::solver
