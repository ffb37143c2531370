#include "core/SettingsFile.h"

#include <ctime>
#include <exception>

#include "platform/Files.h"
#include "platform/Log.h"

namespace {

std::string UtcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

void SetAside(const std::string& path, const std::string& fault) {
  const std::string base = path + ".broken-" + UtcTimestamp();
  std::string aside = base;
  for (int n = 2; platform::Files::Exists(aside); ++n) aside = base + "-" + std::to_string(n);
  try {
    platform::Files::Move(path, aside);
    platform::Log::Error("The settings file " + path + " cannot be used (" + fault + "); it was moved to " + aside +
                         " and the default settings are used");
  } catch (const platform::FileError& moveError) {
    platform::Log::Error("The settings file " + path + " cannot be used (" + fault +
                         ") and could not be moved aside: " + moveError.what());
  }
}

}  // namespace

std::string SettingsFile::PathName() { return platform::Files::Join(platform::Files::PersistentDataPath(), FILE_NAME); }

void SettingsFile::Load() {
  platform::PlayerSettings& current = platform::PlayerSettings::Current();
  current = platform::PlayerSettings{};
  const std::string path = PathName();
  if (!platform::Files::Exists(path)) return;
  try {
    current = platform::PlayerSettings::Parse(platform::Files::ReadAllText(path));
  } catch (const std::exception& error) {
    SetAside(path, error.what());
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
