// Raised when shipped data (a level file, a statistics table) cannot be used; names the file and the fault.
#pragma once

#include <stdexcept>

namespace content {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace content
