/*
 * Registers the sender that passes a fight's code on and returns a line saying whether it was
 * shared, copied or neither.
 */
#include "app/ShareSender.h"

#include <string>

#include "app/ShareLinks.h"
#include "platform/Log.h"
#include "platform/ShareSheet.h"
#include "progression/ShareCode.h"
#include "render/Clipboard.h"

#ifdef __EMSCRIPTEN__
// web/library.js: 1 when the share sheet took the link, 2 when the clipboard did, 0 when the page has neither.
extern "C" int elvenguard_share_link(const char* code);
#endif

namespace app {

namespace {

// `handedTo` follows the browser function's numbers, and the desktop uses them too: 2 after a
// copy, 0 when the clipboard refused.
std::string Line(int handedTo, const std::string& code) {
  switch (handedTo) {
    case 1:
      return "Link shared: " + code;
    case 2:
      return "Link copied: " + code;
    default:
      return "Code: " + code;
  }
}

}  // namespace

void ShareSender::Install() {
  platform::ShareSheet::SetSender([](const std::string& code) {
#ifdef __EMSCRIPTEN__
    return Line(elvenguard_share_link(code.c_str()), code);
#else
    // The clipboard gets the whole link; the returned line shows just the code.
    const std::string link = ShareCode::Link(ShareLinks::DESKTOP_BASE, code);
    if (render::Clipboard::SetText(link)) return Line(2, code);
    platform::Log::Warning("the clipboard took no link; the code is on screen only");
    return Line(0, code);
#endif
  });
}

}  // namespace app
