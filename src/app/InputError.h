// Raised when a file named on the command line cannot be used (exit code 2); the message names the file
// and the entry or line at fault.
#pragma once

#include <stdexcept>

namespace app {

class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace app
