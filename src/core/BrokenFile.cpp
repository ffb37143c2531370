#include "core/BrokenFile.h"

#include <ctime>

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

std::string BrokenFile::SetAside(const std::string& path, const std::string& kind, const std::string& fault,
                                 const std::string& consequence) {
  const std::string base = path + ".broken-" + UtcTimestamp();
  std::string aside = base;
  for (int n = 2; platform::Files::AnythingAt(aside); ++n) aside = base + "-" + std::to_string(n);
  std::string line;
  try {
    platform::Files::Move(path, aside);
    line = kind + " " + path + " cannot be used (" + fault + "); it was moved to " + aside + " and " + consequence;
  } catch (const platform::FileError& moveError) {
    // Never overwrite what could not be moved away.
    line = kind + " " + path + " cannot be used (" + fault + ") and could not be moved aside: " + moveError.what();
  }
  platform::Log::Error(line);
  return line;
}
