// A script line that cannot be read or carried out; names the script, the line number and the fault.
#pragma once

#include <string>

#include "app/InputError.h"

namespace app {

class ScriptError : public InputError {
 public:
  ScriptError(const std::string& script, int line, const std::string& detail)
      : InputError(script + ":" + std::to_string(line) + ": " + detail), line(line) {}

  int line;
};

}  // namespace app
