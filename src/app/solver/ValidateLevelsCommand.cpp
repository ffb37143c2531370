/*
 * Checks the story levels against their proofs and reports how hard they are. Run first makes sure
 * that the report can be written, loads the content and the recipes, and finds or loads a proof
 * for each level. It then queues the levels' battles in one Batch, fights them together and reads
 * the results back through the Groups that Add returned. The findings feed the report, the chart
 * and the gates; the exit code is 0 only when no level has a problem and no requested gate is
 * broken.
 */
#include "app/solver/ValidateLevelsCommand.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/GameSetup.h"
#include "app/InputError.h"
#include "app/solver/ArmyDraft.h"
#include "app/solver/ArmySearch.h"
#include "app/solver/CurveChart.h"
#include "app/solver/LevelGates.h"
#include "app/solver/LevelReport.h"
#include "app/solver/Proof.h"
#include "app/solver/ProofChanges.h"
#include "app/solver/RecipeBook.h"
#include "app/solver/UpgradePath.h"
#include "content/ContentError.h"
#include "core/LevelText.h"
#include "platform/FileError.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "progression/LevelManager.h"

namespace app::solver {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string FileName(std::size_t index) {
  char name[32];
  // Names count from 1: index 0 gives 01.json. The width is a minimum, so index 99 gives 100.json.
  std::snprintf(name, sizeof name, "%02zu.json", index + 1);
  return name;
}

// Battles queued to be fought together, each group known by where it starts and how many it holds.
struct Group {
  // Covers the positions first to first + count - 1. Being positions and not pointers, they stay
  // valid while the batch grows, and they serve for the trials and the results alike.
  std::size_t first = 0, count = 0;
};

class Batch {
 public:
  Group Add(const std::shared_ptr<TableData>& level, const std::vector<Army>& armies,
            const std::shared_ptr<const VoGameData::GameData>& progress) {
    // The start must be taken before the armies are added, while the size is still the position of
    // the first one.
    const Group group{trials.size(), armies.size()};
    for (const Army& army : armies) trials.push_back({level, army, progress});
    return group;
  }
  std::vector<Trial> trials;
};

// Counts the victories of a group, relying on results[i] being the outcome of trials[i].
int Won(const std::vector<TrialResult>& results, Group group) {
  int won = 0;
  for (std::size_t i = group.first; i < group.first + group.count; ++i) won += results[i].victory;
  return won;
}

float ShareWon(const std::vector<TrialResult>& results, Group group) {
  // An empty group counts as 0 instead of dividing by zero.
  return group.count ? static_cast<float>(Won(results, group)) / static_cast<float>(group.count) : 0.0f;
}

// Keeps the order of the group's armies, so that entry k tells whether change k lost the battle.
std::vector<bool> Lost(const std::vector<TrialResult>& results, Group group) {
  std::vector<bool> lost;
  for (std::size_t i = group.first; i < group.first + group.count; ++i) lost.push_back(!results[i].victory);
  return lost;
}

// What one level adds to the battles fought together.
struct LevelTrials {
  Group proofs;                                     // the cheapest, then the best
  std::array<std::vector<ProofChange>, 2> changes;  // of each proof
  // Entry p holds the battles of changes[p], in the same order; p is 0 for the cheapest proof and
  // 1 for the best.
  std::array<Group, 2> changeBattles;
  Group newPlayers, steadyPlayers;
  std::vector<Group> plans;  // of each recipe plan
};

std::vector<Army> ArmiesOf(const std::vector<ProofChange>& changes) {
  std::vector<Army> armies;
  for (const ProofChange& change : changes) armies.push_back(change.army);
  return armies;
}

RandomLevelFigures SolveRandomLevels(BattlePool& pool, int count, int budget) {
  RandomLevelFigures figures;
  const LevelManager generator;
  const auto progress = VoGameData::GameData::CreateDefault();
  for (int i = 1; i <= count; ++i) {
    // The number i seeds both the random level and the search for it, so a larger count adds
    // levels after the same first ones.
    platform::Random::Seed(static_cast<std::uint64_t>(i));
    const std::shared_ptr<TableData> level = generator.CreateRandomLevel();
    const LevelBoard board(*level);
    ArmyJudge judge(pool, level, progress);
    ArmySearch search(board, judge, static_cast<std::uint64_t>(i));
    ++figures.levels;
    figures.won += search.Run(budget).best.has_value();
  }
  return figures;
}

// What the report file holds now, read before the first battle, so that a report that cannot be written stops the
// command at once instead of after every battle; empty for a file yet to be made.
std::string ReportDocument(const std::string& path) {
  namespace fs = std::filesystem;
  // With an error code, status reports a missing file as a kind of status instead of throwing, so
  // a report yet to be made goes on to the folder checks.
  std::error_code failure;
  const fs::file_status status = fs::status(path, failure);
  if (fs::is_directory(status)) throw InputError(path + ": the report is a folder, not a file");
  if (fs::exists(status)) {
    try {
      return platform::Files::ReadAllText(path);
    } catch (const platform::FileError& error) {
      throw InputError(error.what());
    }
  }
  const fs::path parent = fs::path(path).parent_path();
  // A bare name such as report.md has no parent path and lies in the current folder.
  const std::string folder = parent.empty() ? "." : parent.string();
  if (!fs::is_directory(fs::status(folder, failure)))
    throw InputError(path + ": there is no folder " + folder + " to write the report in");
  if (::access(folder.c_str(), W_OK) != 0)
    throw InputError(path + ": the folder " + folder + " cannot be written: " + std::strerror(errno));
  return {};
}

// The chart's folder beside the report, made now for the same reason.
void PrepareChartFolder(const std::string& reportPath) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(CurveChart::PathBeside(reportPath)).parent_path();
  std::error_code failure;
  // Makes missing parents too, and does not count a folder that is already there as a failure.
  fs::create_directories(folder, failure);
  if (failure || !fs::is_directory(folder) || ::access(folder.c_str(), W_OK) != 0)
    throw InputError(folder.string() + ": the folder for the chart beside the report cannot be made or written" +
                     (failure ? ": " + failure.message() : std::string()));
}

}  // namespace

int ValidateLevelsCommand::Run(const CommandLine& commandLine) {
  const Clock::time_point started = Clock::now();
  // Kept until the end of the run, where Splice works the new report into this text.
  const std::string reportDocument = commandLine.reportPath.empty() ? "" : ReportDocument(commandLine.reportPath);
  if (!commandLine.reportPath.empty()) PrepareChartFolder(commandLine.reportPath);
  content::GameContent content = GameSetup::Prepare(commandLine);
  const std::string assets = commandLine.assetsDir.empty() ? GameSetup::AssetsFolder() : commandLine.assetsDir;
  // An assets folder named on the command line replaces the content from Prepare, so that levels,
  // proofs and recipes come from the same place.
  if (!commandLine.assetsDir.empty()) {
    try {
      content = content::GameContent::Load(assets);
    } catch (const content::ContentError& error) {
      throw InputError(error.what());
    }
  }
  std::vector<std::shared_ptr<TableData>> levels;
  for (const std::string& text : content.storyLevels) levels.push_back(LevelText::Parse(text));
  const std::string proofs = platform::Files::Join(platform::Files::Join(assets, "levels"), "proofs");
  const int budget = commandLine.budget ? commandLine.budget : ArmySearch::DEFAULT_BUDGET;
  const auto noUpgrades = VoGameData::GameData::CreateDefault();
  const RecipeBook recipes = RecipeBook::Load(RecipeBook::PathIn(assets));
  // The plans point into `recipes`, which must therefore stay in place until the last plan has
  // been used.
  const std::vector<RecipePlan> plans = recipes.Plans();
  BattlePool pool(content.unitStatistics, commandLine.jobs ? commandLine.jobs : BattlePool::CoreCount());

  LevelFindings findings;
  std::vector<LevelRow>& rows = findings.rows;
  // Sized once so that index i means the same level in `levels`, `rows`, `levelProofs` and,
  // further down, `at`.
  rows.resize(levels.size());
  std::vector<std::optional<Proof>> levelProofs(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    LevelRow& row = rows[i];
    const LevelBoard board(*levels[i]);
    row.file = FileName(i);
    row.title = levels[i]->title;
    row.budget = board.budget;
    std::vector<UnitTypes> enemy;
    for (const EnemyUnit& unit : board.enemies) enemy.push_back(unit.kind);
    row.enemy = LevelBoard::Describe(enemy);
    row.enemyPrice = board.EnemyPrice();
    const std::string proofPath = platform::Files::Join(proofs, row.file);
    const std::string nothingFits = board.WhyNoArmyFits();
    // A problem found in this chain leaves levelProofs[i] empty. The later passes then skip the
    // proof battles of that level but still fight those of its players and recipes.
    if (commandLine.search && !nothingFits.empty()) {
      row.problem = "no army fits: " + nothingFits;
    } else if (commandLine.search) {
      const Clock::time_point searchStart = Clock::now();
      ArmyJudge judge(pool, levels[i], noUpgrades);
      // Adding the index gives each level a seed of its own that is the same in every run.
      const SearchResult found = ArmySearch(board, judge, GameSetup::DEFAULT_SEED + i).Run(budget);
      row.searchSeconds = SecondsSince(searchStart);
      row.searchBattles = found.battles;
      std::cerr << row.file << ": " << found.battles << " battles in " << row.searchSeconds << " s"
                << (found.best ? "" : ", no winner") << "\n";
      if (found.best) {
        // The cheapest army comes first, as in the proof's fields `army` and `best`. Writing it
        // replaces the proof file of this level.
        levelProofs[i] = Proof{found.cheapest->army, found.best->army};
        try {
          platform::Files::WriteAllText(proofPath, levelProofs[i]->ToText());
        } catch (const platform::FileError& error) {
          throw InputError(error.what());
        }
      } else {
        row.problem = "no winning army found";
      }
    } else if (!platform::Files::Exists(proofPath)) {
      row.problem = "no proof (" + proofPath + ")";
    } else {
      levelProofs[i] = Proof::Load(proofPath);
    }
  }

  // Every battle of the report at once, so that the workers stay busy.
  Batch batch;
  std::vector<LevelTrials> at(levels.size());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelBoard board(*levels[i]);
    if (levelProofs[i]) {
      const Army* proofArmies[] = {&levelProofs[i]->army, &levelProofs[i]->best};
      // The order matters: the verdicts below read the cheapest at `first` and the best at first +
      // 1.
      at[i].proofs = batch.Add(levels[i], {*proofArmies[0], *proofArmies[1]}, noUpgrades);
      for (std::size_t p = 0; p < 2; ++p) {
        at[i].changes[p] = ProofChanges::Of(board, *proofArmies[p], recipes.shuffleSeeds);
        at[i].changeBattles[p] = batch.Add(levels[i], ArmiesOf(at[i].changes[p]), noUpgrades);
      }
    }
    const ArmyDraft draft(board);
    // Seeded from the level's index, so the draft does not depend on how many armies other levels
    // drew.
    Dice dice(1000 + i);
    std::vector<Army> armies;
    for (int a = 0; a < LevelReport::NEW_PLAYER_ARMIES; ++a) armies.push_back(draft.NewPlayerArmy(dice));
    at[i].newPlayers = batch.Add(levels[i], armies, noUpgrades);
    // The same armies fight again with upgrades, so the two curves differ by the upgrades and not
    // by the draw.
    at[i].steadyPlayers = batch.Add(levels[i], armies, UpgradePath::Before(levels, i));
    for (const RecipePlan& plan : plans) at[i].plans.push_back(batch.Add(levels[i], plan.Armies(board), noUpgrades));
  }
  // The groups are read against this list from here on, so it has to keep the order of the trials.
  const std::vector<TrialResult> results = pool.Fight(batch.trials);

  for (std::size_t p = 0; p < plans.size(); ++p) {
    // A plan takes a level only when all its armies win: with five seeds, four victories count as
    // a loss.
    RecipeWins& wins = findings.recipes.emplace_back(RecipeWins{plans[p].name, {}});
    for (const LevelTrials& level : at)
      wins.levels.push_back(Won(results, level.plans[p]) == static_cast<int>(level.plans[p].count));
  }

  bool allWell = true;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    LevelRow& row = rows[i];
    if (levelProofs[i]) {
      const Army* proofArmies[] = {&levelProofs[i]->army, &levelProofs[i]->best};
      // Proofs fresh from a search are fought again as well, so the verdicts come from this batch
      // in both modes.
      row.cheapest = Verdict::Of(results[at[i].proofs.first], LevelBoard::Cost(*proofArmies[0]));
      row.best = Verdict::Of(results[at[i].proofs.first + 1], LevelBoard::Cost(*proofArmies[1]));
      // The price is judged first, so a proof that is too dear and also loses is reported as too
      // dear.
      if (row.cheapest->cost > row.budget || row.best->cost > row.budget)
        row.problem = "the proof costs more than the red gold";
      else if (!row.cheapest->Won() || !row.best->Won())
        row.problem = "the proof no longer wins";
      for (std::size_t p = 0; p < 2; ++p)
        row.needs[p] = ProofChanges::Needs(*proofArmies[p], at[i].changes[p], Lost(results, at[i].changeBattles[p]));
    }
    findings.curves.newPlayer.push_back(ShareWon(results, at[i].newPlayers));
    findings.curves.steadyPlayer.push_back(ShareWon(results, at[i].steadyPlayers));
    // A problem fails the command but does not end the loop, so that one run lists the problems of
    // all levels.
    if (!row.problem.empty()) {
      allWell = false;
      std::cerr << "elvenguard: " << row.file << ": " << row.problem << "\n";
    }
  }

  const KindMatrix matrix = KindMatrix::Fight(pool);
  std::optional<RandomLevelFigures> randomLevels;
  const int randomCount = commandLine.randomLevels.value_or(RANDOM_LEVELS);
  // Random levels are solved only in a searching run, each with a quarter of a story level's
  // budget: 4000 becomes 1000. Otherwise the figures stay empty.
  if (commandLine.search && randomCount > 0) randomLevels = SolveRandomLevels(pool, randomCount, budget / 4);
  // Put together after the last battle, so that the time covers the matrix and the random levels
  // too. Adding 0.5 before the cast rounds to the nearest second: 12.6 becomes 13.
  const std::string figures =
      std::to_string(pool.Battles()) + " battles in " + std::to_string(static_cast<int>(SecondsSince(started) + 0.5)) +
      " s on " + std::to_string(pool.Jobs()) + " jobs" + (commandLine.search ? ", searching afresh" : "") + ".";
  const std::string report = LevelReport::Markdown(findings, matrix, randomLevels, figures);
  std::cout << report;
  if (!commandLine.reportPath.empty()) {
    try {
      // The chart is written before the report, so a chart that fails leaves the old report
      // untouched.
      platform::Files::WriteAllText(CurveChart::PathBeside(commandLine.reportPath),
                                    CurveChart::Svg(findings.curves.newPlayer, findings.curves.steadyPlayer));
      platform::Files::WriteAllText(commandLine.reportPath, LevelReport::Splice(reportDocument, report));
    } catch (const platform::FileError& error) {
      throw InputError(error.what());
    }
  }
  // Judged after the report is written, so that a broken gate still leaves a report to look into.
  if (commandLine.gates) {
    const std::vector<std::string> broken = LevelGates::Broken(findings);
    for (const std::string& line : broken) std::cerr << "elvenguard: gate broken: " << line << "\n";
    if (broken.empty()) std::cerr << "elvenguard: every gate holds\n";
    allWell = allWell && broken.empty();
  }
  return allWell ? 0 : 1;
}

}  // namespace app::solver
