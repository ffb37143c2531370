// What the page tells the game and what the page's test may ask of it, as C functions the page's script calls:
//   elvenguard_page_visible(visible)  the page was hidden or shown again: the game loses or regains the focus
//   elvenguard_state()                the state as the scripted runner dumps it (docs/scripting.md), a JSON text
//   elvenguard_open_link(link)        the page's address holds a shared fight's code ("#c=CODE"): it is opened
//   elvenguard_frames_drawn()         how many frames the page has drawn since it opened
//   elvenguard_locate(target)         "X Y", where the pointer touches the object at a path, or the board tile
//                                     "tile C R", in canvas pixels from the bottom left; "" when it cannot be touched
// The texts stay valid until the next call.
#pragma once

#include "app/GameSession.h"

namespace app {

class BrowserHooks {
 public:
  BrowserHooks() = delete;

  // The session answers the page from now on and must live as long as the page.
  static void Attach(GameSession& session);

  // What the page found in the browser's storage in place of the save and kept aside before the game started
  // (web/pre.js), for the window to say; call before the game's scene is built.
  static void TakeStorageFault();

  // Opens the shared fight the page's address holds, now and whenever its fragment changes (web/library.js).
  static void WatchLinks();

  // Counts a frame drawn, for the page's test to see the frame rate the player chose kept.
  static void FrameDrawn();
};

}  // namespace app
