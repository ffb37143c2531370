/*
 * Lets the web page drive and question a running game through exported C functions. They reach the
 * game through one attached session, and those that return text share one string. All of it is
 * compiled for Emscripten only.
 */
#include "app/BrowserHooks.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/ObjectPath.h"
#include "app/ScreenLocator.h"
#include "app/StateDump.h"
#include "content/SharedLinks.h"
#include "core/GameDataStatics.h"
#include "platform/AppFocus.h"
#include "platform/Json.h"

// web/library.js: calls elvenguard_open_link with the page's fragment, now and on each change.
extern "C" void elvenguard_watch_links();

namespace app {

namespace {

// Not owned. Null until Attach, and until then a link is dropped and questions get an empty text,
// so attach before WatchLinks, which delivers the page's present link.
GameSession* attached = nullptr;
// Keeps the returned characters alive. A state or locate call overwrites the other's text too.
std::string answer;
int framesDrawn = 0;

}  // namespace

void BrowserHooks::Attach(GameSession& session) { attached = &session; }

void BrowserHooks::WatchLinks() { elvenguard_watch_links(); }

void BrowserHooks::FrameDrawn() { ++framesDrawn; }

void BrowserHooks::TakeStorageFault() {
  // The page's script sets it in the game's environment before main runs.
  const char* setAside = std::getenv("ELVENGUARD_SAVE_SET_ASIDE");
  // An unset or empty variable leaves SET_ASIDE as it was.
  if (setAside && *setAside) VoGameData::GameDataStatics::SET_ASIDE = setAside;
}

}  // namespace app

extern "C" {

EMSCRIPTEN_KEEPALIVE void elvenguard_page_visible(int visible) { platform::AppFocus::SetFocus(visible != 0); }

EMSCRIPTEN_KEEPALIVE void elvenguard_open_link(const char* link) {
  if (app::attached) content::SharedLinks::Open(app::attached->Parts(), link);
}

EMSCRIPTEN_KEEPALIVE const char* elvenguard_state() {
  app::answer = app::attached ? platform::WriteJson(app::StateDump::Build(app::attached->GetScene(), {}, {})) : "";
  return app::answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int elvenguard_frames_drawn() { return app::framesDrawn; }

EMSCRIPTEN_KEEPALIVE const char* elvenguard_locate(const char* target) {
  // Cleared first, so every way out without a position returns "".
  app::answer.clear();
  if (!app::attached) return app::answer.c_str();
  const platform::Scene& scene = app::attached->GetScene();
  int column = 0, row = 0;
  char rest = 0;
  // The extra %c catches trailing text: "tile 3 4" fills two fields and is a tile, while "tile 3
  // 4b" fills three and is looked up as an object path.
  const bool tile = std::sscanf(target, "tile %d %d%c", &column, &row, &rest) == 2;
  const platform::GameObject* object =
      tile ? app::ObjectPath::Tile(scene, column, row) : app::ObjectPath::Find(scene, target);
  std::string whyNot;
  const auto screen = object ? app::ScreenLocator::Locate(scene, *object, whyNot) : std::nullopt;
  if (screen) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %.1f", static_cast<double>(screen->x), static_cast<double>(screen->y));
    app::answer = text;
  }
  return app::answer.c_str();
}
}
#endif
