// Any text given to the save reader: a clear SaveFileError or a record that writes back to a text the reader
// takes again and that writes the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/SaveText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string written;
  try {
    written = VoGameData::SaveText::Write(*VoGameData::SaveText::Parse(text));
  } catch (const VoGameData::SaveFileError&) {
    return 0;
  }
  std::string again;
  try {
    again = VoGameData::SaveText::Write(*VoGameData::SaveText::Parse(written));
  } catch (const VoGameData::SaveFileError& error) {
    std::fprintf(stderr, "a written save is not read again: %s\n%s\n", error.what(), written.c_str());
    std::abort();
  }
  if (again != written) {
    std::fprintf(stderr, "a save read back writes another text:\n%s\n%s\n", written.c_str(), again.c_str());
    std::abort();
  }
  return 0;
}
