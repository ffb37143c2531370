// The system clipboard of the window's platform.
#pragma once

#include <string>

namespace render {

class Clipboard {
 public:
  Clipboard() = delete;
  // Whether the text is now on the clipboard; it needs the window to be open.
  static bool SetText(const std::string& text);
};

}  // namespace render
