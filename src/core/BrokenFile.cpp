/*
 * Gets a malformed file out of the way by moving it, or by copying its text when the path is a
 * symbolic link. The new name is settled before anything is touched, and success is logged only
 * after the move or copy has gone through. A platform::FileError on the way ends in STUCK, with
 * the reason left for the caller.
 */
#include "core/BrokenFile.h"

#include <ctime>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// Fields are padded with zeros, so names sort by time: 09:03:07 on 5 January 2025 gives
// 20250105T090307Z.
std::string UtcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

BrokenFile::Outcome BrokenFile::SetAside(const std::string& path, const std::string& text, const std::string& kind,
                                         const std::string& fault, const std::string& consequence, std::string& stuck,
                                         std::string* told) {
  const auto tell = [told](const std::string& line) {
    platform::Log::Error(line);
    if (told) *told = line;
  };
  // With an error code the check does not throw; if it fails, the path is treated as a plain file.
  std::error_code linkError;
  const bool linked = std::filesystem::is_symlink(path, linkError);
  try {
    // Beside the file that holds the text: for a link, that is its target, which may be in another folder.
    const std::string holder = linked ? platform::Files::WriteTarget(path) : path;
    const std::string base = holder + ".broken-" + UtcTimestamp();
    std::string aside = base;
    // Two files set aside within one second would share a name; the second gets "-2".
    for (int n = 2; platform::Files::AnythingAt(aside); ++n) aside = base + "-" + std::to_string(n);
    if (linked) {
      platform::Files::WriteAllText(aside, text);
      tell(kind + " " + path + " cannot be used (" + fault + "); a copy was kept as " + aside + " and " + consequence);
      return Outcome::COPIED;
    }
    platform::Files::Move(path, aside);
    tell(kind + " " + path + " cannot be used (" + fault + "); it was moved to " + aside + " and " + consequence);
    return Outcome::MOVED;
  } catch (const platform::FileError& moveError) {
    // Never overwrite what could not be moved away.
    stuck = path + " is broken (" + fault + ") and could not be set aside: " + moveError.what();
    tell(kind + " " + stuck + "; it is left as it is and never written until the game starts again");
    return Outcome::STUCK;
  }
}
