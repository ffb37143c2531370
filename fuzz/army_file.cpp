// Any text given to the army reader: a list of units or an InputError naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/ArmyFile.h"
#include "app/InputError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    app::ArmyFile::Parse(text, "army.json");
  } catch (const app::InputError& error) {
    if (std::string(error.what()).find("army.json") == std::string::npos) {
      std::fprintf(stderr, "an army error does not name the file: %s\n", error.what());
      std::abort();
    }
  }
  return 0;
}
