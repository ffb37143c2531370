// What the player asked for on the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  enum class Mode { WINDOW, HEADLESS, RUN, BATTLE, SOLVE, VALIDATE_LEVELS, SHOT, HELP };
  static constexpr float DEFAULT_MAX_SECONDS = 300.0f;

  Mode mode = Mode::WINDOW;
  int frames = 0;        // HEADLESS; SHOT: frames before the picture (1 unless given)
  std::string script;    // RUN: the script file; SHOT: the script played before the picture, if any
  std::string shotPath;  // SHOT: the PNG file
  int shotWidth = 0;     // SHOT: the picture's size, 0 for the mode's default
  int shotHeight = 0;
  std::string battleLevel;                 // BATTLE: the level text
  std::string battleArmy;                  // BATTLE: the player's army
  float maxSeconds = DEFAULT_MAX_SECONDS;  // BATTLE: game time after which the battle is given up
  std::string solveLevel;                  // SOLVE: the level text
  std::string saveFile;                    // SOLVE: the save whose upgrades the armies carry; empty for none
  int jobs = 0;                            // SOLVE, VALIDATE_LEVELS: worker threads; 0 for one per core
  int budget = 0;                   // SOLVE, VALIDATE_LEVELS: battles the search may fight per level; 0 for the default
  bool search = false;              // VALIDATE_LEVELS: search every level afresh and rewrite its proof
  bool gates = false;               // VALIDATE_LEVELS: fail with a line for each gate the levels break
  std::optional<int> randomLevels;  // VALIDATE_LEVELS with search: random levels to solve; none for the default
  std::string reportPath;           // VALIDATE_LEVELS: where the report goes as Markdown, if anywhere
  std::string assetsDir;  // VALIDATE_LEVELS: the assets to read (units, levels, proofs); empty for the shipped ones
  std::string dataDir;    // empty: the default data folder
  std::optional<std::uint64_t> seed;

  // Throws UsageError naming the argument that is wrong.
  static CommandLine Parse(const std::vector<std::string>& args);
  static std::string Usage();
};

}  // namespace app
