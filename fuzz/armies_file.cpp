// Any text given to the reader of the last armies: a clear JsonError or armies that write back to a text the reader
// takes again and that writes the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/ArmyBook.h"
#include "platform/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string written;
  try {
    written = ArmyBook::Write(ArmyBook::Parse(text));
  } catch (const platform::JsonError&) {
    return 0;
  }
  std::string again;
  try {
    again = ArmyBook::Write(ArmyBook::Parse(written));
  } catch (const platform::JsonError& error) {
    std::fprintf(stderr, "written armies are not read again: %s\n%s\n", error.what(), written.c_str());
    std::abort();
  }
  if (again != written) {
    std::fprintf(stderr, "armies read back write another text:\n%s\n%s\n", written.c_str(), again.c_str());
    std::abort();
  }
  return 0;
}
