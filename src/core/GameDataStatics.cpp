/*
 * Builds the path of the save file, VoGameData.json in the persistent data folder, afresh on each
 * call.
 */
#include "core/GameDataStatics.h"

#include "platform/Files.h"

namespace VoGameData {

std::string GameDataStatics::PATH_NAME() {
  return platform::Files::Join(platform::Files::PersistentDataPath(), std::string(FILE_NAME) + ".json");
}

}  // namespace VoGameData
