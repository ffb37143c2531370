// What every mode does before the scene is built: the data folder, the random seed, the shipped data.
#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "content/GameContent.h"

namespace app {

class SetupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GameSetup {
 public:
  // The seed of runs that do not ask for one, so that a headless run repeats unless told otherwise.
  static constexpr std::uint64_t DEFAULT_SEED = 20261223;
  // The game's folder in the user's data folder.
  static constexpr char DATA_FOLDER[] = "elvenguard";

  // Throws UsageError for a data folder that cannot be used and SetupError for shipped data
  // that cannot be read; both name the folder or file at fault. Every mode but a battle claims the data folder for
  // the rest of the process (SetupError when another game holds it) and clears the temporary files a killed save
  // left there; a folder it cannot write is played from without saving, with a notice. Headless modes also refuse a
  // save file that cannot be read (SetupError), while the window plays on without saving.
  static content::GameContent Prepare(const CommandLine& commandLine);
  static std::string AssetsFolder();
};

}  // namespace app
