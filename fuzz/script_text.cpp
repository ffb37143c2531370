// Any text given to the script reader: steps or a ScriptError naming the script.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Script.h"
#include "app/ScriptError.h"
#include "app/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    app::Script::Parse(text, "fuzz.script", app::ScriptRunner::FRAME_TIME);
  } catch (const app::ScriptError& error) {
    if (std::string(error.what()).find("fuzz.script") == std::string::npos) {
      std::fprintf(stderr, "a script error does not name the script: %s\n", error.what());
      std::abort();
    }
  }
  return 0;
}
