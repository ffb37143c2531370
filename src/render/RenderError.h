// Raised when the window, the graphics context, a shader, the font or an image file cannot be made; the message
// says which and why.
#pragma once

#include <stdexcept>

namespace render {

class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace render
