// Any text given to the reader of units.json: a ContentError naming the file, or a table that writes back to a text
// the reader takes again and that writes the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/ContentError.h"
#include "content/UnitStatistics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<content::UnitStatistics> table;
  try {
    table = content::UnitStatistics::Parse(text, "units.json");
  } catch (const content::ContentError& error) {
    if (std::string(error.what()).find("units.json") == std::string::npos) {
      std::fprintf(stderr, "a units.json error does not name the file: %s\n", error.what());
      std::abort();
    }
    return 0;
  }
  const std::string written = content::UnitStatistics::Write(table);
  try {
    const std::string again = content::UnitStatistics::Write(content::UnitStatistics::Parse(written, "units.json"));
    if (again != written) {
      std::fprintf(stderr, "a table read back writes another text:\n%s\n%s\n", written.c_str(), again.c_str());
      std::abort();
    }
  } catch (const content::ContentError& error) {
    std::fprintf(stderr, "a written table is not read again: %s\n%s\n", error.what(), written.c_str());
    std::abort();
  }
  return 0;
}
