// Any text given to the settings reader: a clear JsonError or settings that write back to a text the reader takes
// again, to the same settings and the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Json.h"
#include "platform/PlayerSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::PlayerSettings settings;
  try {
    settings = platform::PlayerSettings::Parse(text);
  } catch (const platform::JsonError&) {
    return 0;
  }
  const std::string written = settings.ToText();
  platform::PlayerSettings again;
  try {
    again = platform::PlayerSettings::Parse(written);
  } catch (const platform::JsonError& error) {
    std::fprintf(stderr, "written settings are not read again: %s\n%s\n", error.what(), written.c_str());
    std::abort();
  }
  if (!(again == settings) || again.ToText() != written) {
    std::fprintf(stderr, "settings read back differ:\n%s\n%s\n", written.c_str(), again.ToText().c_str());
    std::abort();
  }
  return 0;
}
