/*
 * Searches one level for winning armies and prints what it finds. Run prepares the content, reads
 * the level and the save, and stops before any battle when the board admits no army. Otherwise it
 * builds the pool, the judge that uses the pool and the search that uses the judge, in that order,
 * and prints the search's result to standard output.
 */
#include "app/solver/SolveCommand.h"

#include <chrono>
#include <iostream>

#include "app/GameSetup.h"
#include "app/HeadlessBattle.h"
#include "app/InputError.h"
#include "app/LevelOperand.h"
#include "app/solver/Figures.h"
#include "core/FileLimits.h"
#include "core/ProgressLimits.h"
#include "core/SaveText.h"
#include "platform/FileError.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace app::solver {

namespace {

// Without a path the default progress is used. What HoldInRange reports about a save is logged as
// a warning and does not stop the command.
std::shared_ptr<VoGameData::GameData> ReadSave(const std::string& path) {
  if (path.empty()) return VoGameData::GameData::CreateDefault();
  try {
    auto data = VoGameData::SaveText::Parse(platform::Files::ReadAllText(path, FileLimits::SAVE));
    for (const std::string& line : VoGameData::ProgressLimits::HoldInRange(*data, path)) platform::Log::Warning(line);
    return data;
  } catch (const platform::FileError& error) {
    // A FileError's message goes out as it stands, while the errors of the handler below get the
    // path put in front.
    throw InputError(error.what());
  } catch (const std::exception& error) {
    throw InputError(path + ": " + error.what());
  }
}

}  // namespace

std::string SolveCommand::Describe(const Verdict& verdict, int budget) {
  return std::string(verdict.Won() ? "won, allies' health left " + Percent(verdict.allyHealth)
                                   : "lost, enemy's health left " + Percent(verdict.enemyHealth)) +
         ", battle " + OneDecimal(verdict.seconds) + " s, " + std::to_string(verdict.cost) + " of " +
         std::to_string(budget) + " red gold";
}

void SolveCommand::Print(std::ostream& out, const char* label, const Found& found, int budget) {
  out << label << ": " << Describe(found.verdict, budget) << "\n" << ArmyFile::ToJson(found.army).dump() << "\n";
}

int SolveCommand::Run(const CommandLine& commandLine) {
  const content::GameContent content = GameSetup::Prepare(commandLine);
  const std::shared_ptr<TableData> level = LevelOperand::Read(commandLine.solveLevel, content).level;
  const std::shared_ptr<const VoGameData::GameData> progress = ReadSave(commandLine.saveFile);
  const LevelBoard board(*level);
  if (const std::string why = board.WhyNoArmyFits(); !why.empty()) {
    std::cerr << "elvenguard: " << commandLine.solveLevel << ": no army fits: " << why << "\n";
    return NOTHING_FITS;
  }

  // A job count of 0 on the command line means the pool's own core count, and a budget of 0 below
  // means the search's default.
  BattlePool pool(content.unitStatistics, commandLine.jobs ? commandLine.jobs : BattlePool::CoreCount());
  ArmyJudge judge(pool, level, progress);
  ArmySearch search(board, judge, commandLine.seed.value_or(GameSetup::DEFAULT_SEED));
  // A steady clock, so that a change of the system's time during the search cannot distort the
  // figure.
  const auto started = std::chrono::steady_clock::now();
  const SearchResult result = search.Run(commandLine.budget ? commandLine.budget : ArmySearch::DEFAULT_BUDGET);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::vector<UnitTypes> enemy;
  for (const EnemyUnit& unit : board.enemies) enemy.push_back(unit.kind);
  std::cout << commandLine.solveLevel << ": " << board.budget << " red gold against " << LevelBoard::Describe(enemy)
            << "; " << result.battles << " battles in " << OneDecimal(seconds) << " s on " << pool.Jobs() << " jobs\n";
  if (!result.best) {
    std::cout << "no winning army found\n";
    return 1;
  }
  Print(std::cout, "best", *result.best, board.budget);
  // Read without a check of its own: a result that has a best army is relied on to have a cheapest
  // one too.
  Print(std::cout, "cheapest", *result.cheapest, board.budget);
  return 0;
}

}  // namespace app::solver
