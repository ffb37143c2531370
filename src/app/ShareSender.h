// How the window hands a shared fight on: on the desktop its link goes to the clipboard, on the page's address; in
// the browser to the phone's share sheet where there is one, else to the clipboard.
#pragma once

namespace app {

class ShareSender {
 public:
  ShareSender() = delete;
  // For the rest of the process on this thread.
  static void Install();
};

}  // namespace app
