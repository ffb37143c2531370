// Any text given to the level reader: a clear LevelTextError or a record that writes back to a text the reader
// takes again and that writes the same, compact and indented alike.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/LevelText.h"

namespace {

void Same(const std::string& first, const std::string& second, const char* what) {
  if (first == second) return;
  std::fprintf(stderr, "%s:\n%s\n%s\n", what, first.c_str(), second.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<TableData> level;
  try {
    level = LevelText::Parse(text);
  } catch (const LevelTextError&) {
    return 0;
  }
  const std::string written = LevelText::Write(*level);
  try {
    Same(written, LevelText::Write(*LevelText::Parse(written)), "a level read back writes another text");
    Same(written, LevelText::Write(*LevelText::Parse(LevelText::Write(*level, 2))),
         "an indented level reads back to another text");
  } catch (const LevelTextError& error) {
    std::fprintf(stderr, "a written level is not read again: %s\n%s\n", error.what(), written.c_str());
    std::abort();
  }
  return 0;
}
