#include "core/SettingsFile.h"

#include <exception>

#include "core/FileLimits.h"
#include "core/KeptFile.h"
#include "platform/Files.h"

namespace {

// Why the file must not be written over: it could not be read at the last load, or was broken and could not be set
// aside.
std::string readFault;

}  // namespace

std::string SettingsFile::PathName() { return platform::Files::Join(platform::Files::PersistentDataPath(), FILE_NAME); }

void SettingsFile::Load() {
  platform::PlayerSettings& current = platform::PlayerSettings::Current();
  // A file that cannot be read keeps what the player changed earlier in this run, though the scene is built anew.
  KeptFile::Load(
      PathName(), FileLimits::SETTINGS,
      {"The settings file", "Your settings could not be read", "the settings are not kept",
       "the default settings are used"},
      readFault, [&current] { current = platform::PlayerSettings{}; },
      [&current](const std::string& text) { current = platform::PlayerSettings::Parse(text); }, [] { Save(); });
}

void SettingsFile::Save() {
  const std::string path = PathName();
  KeptFile::Write(path, platform::PlayerSettings::Current().ToText(), "The settings could not be written to " + path,
                  readFault);
}
