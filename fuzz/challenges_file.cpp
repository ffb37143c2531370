// Any text given to the daily challenge's reader: a clear JsonError or a record that writes back to a text the
// reader takes again, to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/ChallengeBook.h"
#include "platform/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::optional<ChallengeRecord> record;
  try {
    record = ChallengeBook::Parse(text);
  } catch (const platform::JsonError&) {
    return 0;
  }
  const std::string written = ChallengeBook::Write(record);
  std::string again;
  try {
    again = ChallengeBook::Write(ChallengeBook::Parse(written));
  } catch (const platform::JsonError& error) {
    std::fprintf(stderr, "a written challenge record is not read again: %s\n%s\n", error.what(), written.c_str());
    std::abort();
  }
  if (again != written) {
    std::fprintf(stderr, "a challenge record read back differs:\n%s\n%s\n", written.c_str(), again.c_str());
    std::abort();
  }
  return 0;
}
