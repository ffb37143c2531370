// The executable's entry: reads the command line and runs the mode it names.
#pragma once

#include <string>
#include <vector>

namespace app {

class Program {
 public:
  // Returns the exit code: 0 done, 1 the game could not start or a script's expectation failed, 2 a bad
  // command line or a malformed script.
  static int Main(const std::vector<std::string>& args);
};

}  // namespace app
