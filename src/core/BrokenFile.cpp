#include "core/BrokenFile.h"

#include <ctime>
#include <filesystem>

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

}  // namespace

bool BrokenFile::SetAside(const std::string& path, const std::string& text, const std::string& kind,
                          const std::string& fault, const std::string& consequence) {
  std::error_code linkError;
  const bool linked = std::filesystem::is_symlink(path, linkError);
  try {
    // Beside the file that holds the text: for a link, that is its target, which may be in another folder.
    const std::string holder = linked ? platform::Files::WriteTarget(path) : path;
    const std::string base = holder + ".broken-" + UtcTimestamp();
    std::string aside = base;
    for (int n = 2; platform::Files::AnythingAt(aside); ++n) aside = base + "-" + std::to_string(n);
    if (linked) {
      platform::Files::WriteAllText(aside, text);
      platform::Log::Error(kind + " " + path + " cannot be used (" + fault + "); a copy was kept as " + aside +
                           " and " + consequence);
      return true;
    }
    platform::Files::Move(path, aside);
    platform::Log::Error(kind + " " + path + " cannot be used (" + fault + "); it was moved to " + aside + " and " +
                         consequence);
    return false;
  } catch (const platform::FileError& moveError) {
    // Never overwrite what could not be moved away.
    platform::Log::Error(kind + " " + path + " cannot be used (" + fault +
                         ") and could not be moved aside: " + moveError.what());
    return false;
  }
}
