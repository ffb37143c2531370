// Hands a shared fight's code to the device (a share sheet, the clipboard) the way the window or the page set up;
// the game only says what to share and shows the line that comes back.
#pragma once

#include <functional>
#include <string>

namespace platform {

class ShareSheet {
 public:
  ShareSheet() = delete;
  // Shares the code's link; returns the line that tells the player what happened ("Link copied: CODE").
  using Sender = std::function<std::string(const std::string& code)>;

  // One sender a thread, as the engine's other services beside a scene; an empty one goes back to keeping codes.
  static void SetSender(Sender sender);
  // Without a sender (headless runs) nothing leaves the game and the line shows the code.
  static std::string Send(const std::string& code);
};

}  // namespace platform
