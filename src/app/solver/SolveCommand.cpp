#include "app/solver/SolveCommand.h"

#include <chrono>
#include <iostream>

#include "app/GameSetup.h"
#include "app/HeadlessBattle.h"
#include "app/InputError.h"
#include "app/solver/Figures.h"
#include "core/FileLimits.h"
#include "core/ProgressLimits.h"
#include "core/SaveText.h"
#include "platform/FileError.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace app::solver {

namespace {

std::shared_ptr<VoGameData::GameData> ReadSave(const std::string& path) {
  if (path.empty()) return VoGameData::GameData::CreateDefault();
  try {
    auto data = VoGameData::SaveText::Parse(platform::Files::ReadAllText(path, FileLimits::SAVE));
    for (const std::string& line : VoGameData::ProgressLimits::HoldInRange(*data, path)) platform::Log::Warning(line);
    return data;
  } catch (const platform::FileError& error) {
    throw InputError(error.what());
  } catch (const std::exception& error) {
    throw InputError(path + ": " + error.what());
  }
}

}  // namespace

std::vector<std::uint64_t> SolveCommand::Seeds(int count) {
  std::vector<std::uint64_t> seeds;
  for (int s = 1; s <= count; ++s) seeds.push_back(static_cast<std::uint64_t>(s));
  return seeds;
}

std::string SolveCommand::Describe(const Verdict& verdict, const std::vector<std::uint64_t>& seeds, int budget) {
  std::string named;
  for (std::size_t i = 0; i < seeds.size(); ++i) named += (i ? " " : "") + std::to_string(seeds[i]);
  return "won " + std::to_string(verdict.wins) + " of " + std::to_string(verdict.seeds) + " seeds (" + named +
         "), allies' health left " + Percent(verdict.allyHealth) + " at worst, battle " + OneDecimal(verdict.seconds) +
         " s, " + std::to_string(verdict.cost) + " of " + std::to_string(budget) + " red gold";
}

void SolveCommand::Print(std::ostream& out, const char* label, const Found& found,
                         const std::vector<std::uint64_t>& seeds, int budget) {
  out << label << ": " << Describe(found.verdict, seeds, budget) << "\n" << ArmyFile::ToJson(found.army).dump() << "\n";
}

int SolveCommand::Run(const CommandLine& commandLine) {
  const content::GameContent content = GameSetup::Prepare(commandLine);
  const std::shared_ptr<TableData> level = HeadlessBattle::ReadLevel(commandLine.solveLevel);
  const std::shared_ptr<const VoGameData::GameData> progress = ReadSave(commandLine.saveFile);
  const std::vector<std::uint64_t> seeds = Seeds(commandLine.seeds ? commandLine.seeds : DEFAULT_SEEDS);
  const LevelBoard board(*level);

  BattlePool pool(content.unitStatistics, commandLine.jobs ? commandLine.jobs : BattlePool::CoreCount());
  ArmyJudge judge(pool, level, progress, seeds);
  ArmySearch search(board, judge, commandLine.seed.value_or(GameSetup::DEFAULT_SEED));
  const auto started = std::chrono::steady_clock::now();
  const SearchResult result = search.Run(commandLine.budget ? commandLine.budget : ArmySearch::DEFAULT_BUDGET);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::vector<UnitTypes> enemy;
  for (const EnemyUnit& unit : board.enemies) enemy.push_back(unit.kind);
  std::cout << commandLine.solveLevel << ": " << board.budget << " red gold against " << LevelBoard::Describe(enemy)
            << "; " << result.battles << " battles in " << OneDecimal(seconds) << " s on " << pool.Jobs() << " jobs\n";
  if (!result.best) {
    std::cout << "no army found that wins on every seed\n";
    return 1;
  }
  Print(std::cout, "best", *result.best, seeds, board.budget);
  Print(std::cout, "cheapest", *result.cheapest, seeds, board.budget);
  return 0;
}

}  // namespace app::solver
