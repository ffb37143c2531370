#include "core/SettingsFile.h"

#include <exception>

#include "core/BrokenFile.h"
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
  const std::string path = PathName();
  const KeptFile::Reading reading = KeptFile::Read(path, FileLimits::SETTINGS);
  readFault = reading.fault;
  if (!readFault.empty()) {
    // What the player changed earlier in this run stays, though the scene is built anew.
    KeptFile::Tell({"Your settings could not be read",
                    "The settings file " + path + " cannot be read (" + readFault +
                        "); it is left as it is and the settings are not kept until the game starts again"});
    return;
  }
  current = platform::PlayerSettings{};
  if (!reading.found) return;
  try {
    current = platform::PlayerSettings::Parse(reading.text);
  } catch (const std::exception& error) {
    const BrokenFile::Outcome outcome = BrokenFile::SetAside(path, reading.text, "The settings file", error.what(),
                                                             "the default settings are used", readFault);
    if (outcome == BrokenFile::Outcome::COPIED) Save();
  }
}

void SettingsFile::Save() {
  const std::string path = PathName();
  KeptFile::Write(path, platform::PlayerSettings::Current().ToText(), "The settings could not be written to " + path,
                  readFault);
}
