#include "core/GameDataLoadSubject.h"

#include <exception>

#include "core/FileLimits.h"
#include "core/GameDataStatics.h"
#include "core/ProgressLimits.h"
#include "core/SaveText.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace VoGameData::Subjects {

void GameDataLoadSubject::NotifyObservers() {
  const std::string path = GameDataStatics::PATH_NAME();
  // A save that could not be read leaves the run on the record the reset made.
  if (!GameDataStatics::READ_FAULT.empty() && GameDataStatics::GAME_DATA) {
    onLoadData(GetScene()).Notify(GameDataStatics::GAME_DATA);
    return;
  }
  try {
    GameDataStatics::GAME_DATA = SaveText::Parse(platform::Files::ReadAllText(path, FileLimits::SAVE));
    // Held in memory only: the file keeps its text until the next ordinary save.
    const std::string fileName = std::string(GameDataStatics::FILE_NAME) + ".json";
    for (const std::string& line : ProgressLimits::HoldInRange(*GameDataStatics::GAME_DATA, fileName))
      platform::Log::Warning(line);
  } catch (const std::exception& error) {
    // The start-up sets an unreadable file aside before loading; this only happens if the file
    // changed under us, and the game must still have a record to run on.
    platform::Log::Error("Could not load the progress from " + path + ": " + error.what());
    GameDataStatics::GAME_DATA = GameData::CreateDefault();
  }
  onLoadData(GetScene()).Notify(GameDataStatics::GAME_DATA);
}

}  // namespace VoGameData::Subjects
