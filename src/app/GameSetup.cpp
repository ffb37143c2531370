#include "app/GameSetup.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "content/ContentError.h"
#include "core/GameDataController.h"
#include "core/GameDataStatics.h"
#include "core/KeptFile.h"
#include "platform/DateClock.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace app {

namespace {

// Held until the process ends; a second session in the same process keeps the claim it already has.
std::unique_ptr<platform::FolderLock> folderLock;

void ClaimDataFolder(const std::string& folder) {
  if (folderLock && folderLock->Folder() == folder) return;
  folderLock.reset();
  try {
    folderLock = std::make_unique<platform::FolderLock>(folder);
  } catch (const platform::FileError& error) {
    throw SetupError(error.what());
  }
  if (!folderLock->Held()) {
    folderLock.reset();
    throw SetupError("the data folder " + folder +
                     " is in use by another running game; close it first, or choose another folder with --data-dir");
  }
}

// A folder the game may read but not write (a read-only disk, no permission) is played from without saving.
void NoteReadOnlyFolder(const std::string& folder) {
  if (::access(folder.c_str(), W_OK) == 0 || (errno != EROFS && errno != EACCES)) return;
  KeptFile::SetFolderReadOnly("The data folder " + folder + " cannot be written (" + std::strerror(errno) + ")");
}

}  // namespace

content::GameContent GameSetup::Prepare(const CommandLine& commandLine) {
  platform::Files::SetApplicationFolder(DATA_FOLDER);
  platform::Files::SetPersistentDataPath(commandLine.dataDir);
  std::string folder;
  try {
    folder = platform::Files::PersistentDataPath();
  } catch (const platform::FileError& error) {
    throw UsageError(std::string("--data-dir: ") + error.what());
  }
  // A battle never writes progress, nor do the solver's battles or a code, so they may run beside a game.
  const bool writesProgress =
      commandLine.mode != CommandLine::Mode::BATTLE && commandLine.mode != CommandLine::Mode::CODE &&
      commandLine.mode != CommandLine::Mode::SOLVE && commandLine.mode != CommandLine::Mode::VALIDATE_LEVELS;
  KeptFile::Reset();
  if (writesProgress) {
    ClaimDataFolder(folder);
    NoteReadOnlyFolder(folder);
    for (const std::string& stale : platform::Files::RemoveStaleTemporaries(folder))
      platform::Log::Info("Removed " + stale + ", left by a save that was cut short");
  }
  if (commandLine.mode != CommandLine::Mode::WINDOW) {
    const std::string fault = VoGameData::GameDataController::ReadFault(VoGameData::GameDataStatics::PATH_NAME());
    if (!fault.empty())
      throw SetupError("the save file cannot be read, so the game stops and leaves it as it is: " + fault);
  }
  platform::Random::Seed(commandLine.seed.value_or(DEFAULT_SEED));
  platform::DateClock::Set(commandLine.date);
  try {
    return content::GameContent::Load(AssetsFolder());
  } catch (const content::ContentError& error) {
    throw SetupError(error.what());
  }
}

std::string GameSetup::AssetsFolder() {
  return platform::Files::Join(platform::Files::ExecutableDirectory(), "assets");
}

}  // namespace app
