// Keeps the player's settings in Settings.json beside the save: read once a scene starts, written on every change.
#pragma once

#include <string>

#include "platform/PlayerSettings.h"

class SettingsFile {
 public:
  SettingsFile() = delete;

  static constexpr const char* FILE_NAME = "Settings.json";

  static std::string PathName();
  // Makes the file's settings the current ones. A missing file gives the defaults; an unreadable one is moved
  // aside as Settings.json.broken-<UTC time> (never overwritten) and the defaults are used.
  static void Load();
  // Writes the current settings; a failure is logged and play goes on with them in memory.
  static void Save();
};
