#include "app/GameSetup.h"

#include "content/ContentError.h"
#include "platform/Files.h"
#include "platform/Random.h"

namespace app {

content::GameContent GameSetup::Prepare(const CommandLine& commandLine) {
  platform::Files::SetPersistentDataPath(commandLine.dataDir);
  try {
    platform::Files::PersistentDataPath();
  } catch (const platform::FileError& error) {
    throw UsageError(std::string("--data-dir: ") + error.what());
  }
  platform::Random::Seed(commandLine.seed.value_or(DEFAULT_SEED));
  try {
    return content::GameContent::Load(AssetsFolder());
  } catch (const content::ContentError& error) {
    throw SetupError(error.what());
  }
}

std::string GameSetup::AssetsFolder() { return platform::Files::Join(platform::Files::ExecutableDirectory(), "assets"); }

}  // namespace app
