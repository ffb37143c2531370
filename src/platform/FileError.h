// Raised when a file operation fails; the message names the path and the reason.
#pragma once

#include <stdexcept>

namespace platform {

class FileError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

}  // namespace platform
