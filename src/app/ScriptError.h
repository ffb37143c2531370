// A script line that cannot be read or carried out; names the script, the line number and the fault.
#pragma once

#include <stdexcept>
#include <string>

namespace app {

class ScriptError : public std::runtime_error {
 public:
  ScriptError(const std::string& script, int line, const std::string& detail)
      : std::runtime_error(script + ":" + std::to_string(line) + ": " + detail), line(line) {}

  int line;
};

}  // namespace app
