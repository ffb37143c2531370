/*
 * Loads the player's settings from their file into the current settings object and writes them
 * back. Load goes through the defaults first, so each way out of it leaves usable settings.
 */
#include "core/SettingsFile.h"

#include <exception>

#include "core/BrokenFile.h"
#include "platform/Files.h"
#include "platform/Log.h"

std::string SettingsFile::PathName() { return platform::Files::Join(platform::Files::PersistentDataPath(), FILE_NAME); }

void SettingsFile::Load() {
  platform::PlayerSettings& current = platform::PlayerSettings::Current();
  // Reset before the file is looked for, so a missing file does not leave earlier settings in
  // force.
  current = platform::PlayerSettings{};
  const std::string path = PathName();
  if (!platform::Files::Exists(path)) return;
  try {
    // The assignment happens only after reading and parsing succeed; an exception from either
    // leaves the defaults set above.
    current = platform::PlayerSettings::Parse(platform::Files::ReadAllText(path));
  } catch (const std::exception& error) {
    BrokenFile::SetAside(path, "The settings file", error.what(), "the default settings are used");
  }
}

void SettingsFile::Save() {
  const std::string path = PathName();
  try {
    platform::Files::WriteAllText(path, platform::PlayerSettings::Current().ToText());
  } catch (const platform::FileError& error) {
    platform::Log::Error("The settings could not be written to " + path + ": " + error.what());
  }
}
