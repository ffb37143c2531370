// Keeps the player's settings in Settings.json beside the save: read once a scene starts, written on every change.
#pragma once

#include <string>

#include "platform/PlayerSettings.h"

class SettingsFile {
 public:
  SettingsFile() = delete;

  static constexpr const char* FILE_NAME = "Settings.json";

  static std::string PathName();
  // Makes the file's settings the current ones. A missing file gives the defaults; a malformed one is moved
  // aside as Settings.json.broken-<UTC time> (never overwritten) and the defaults are used and written. One that is
  // there but cannot be read is left as it is and never written this run, with a notice; the settings in memory
  // (the defaults at first) go on.
  static void Load();
  // Writes the current settings; a failure is logged and play goes on with them in memory.
  static void Save();
};
