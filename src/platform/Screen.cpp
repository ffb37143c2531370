/*
 * One process-wide record of the screen that the getters read and the setters change, with a
 * separate flag for a pending scene reload. Setting the resolution overwrites orientation and safe
 * area, so a caller with its own values for those must set them afterwards.
 */
#include "platform/Screen.h"

namespace platform {

namespace {

struct ScreenState {
  int width = Screen::DEFAULT_WIDTH;
  int height = Screen::DEFAULT_HEIGHT;
  ScreenOrientation orientation = ScreenOrientation::PORTRAIT;
  Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::DEFAULT_WIDTH), static_cast<float>(Screen::DEFAULT_HEIGHT)};
  bool mobile = true;
};

// Built on first use, so static initialisers in other files can call in at any time.
ScreenState& State() {
  static ScreenState state;
  return state;
}

bool reloadRequested = false;

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
ScreenOrientation Screen::Orientation() { return State().orientation; }
Rect Screen::SafeArea() { return State().safeArea; }
bool Screen::IsMobile() { return State().mobile; }

void Screen::SetResolution(int width, int height) {
  ScreenState& state = State();
  state.width = width;
  state.height = height;
  // A square screen counts as portrait.
  state.orientation = height >= width ? ScreenOrientation::PORTRAIT : ScreenOrientation::LANDSCAPE_LEFT;
  state.safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
void Screen::SetSafeArea(const Rect& safeArea) { State().safeArea = safeArea; }
void Screen::SetMobile(bool mobile) { State().mobile = mobile; }

// A pending reload request lives outside this state and survives the reset.
void Screen::Reset() { State() = ScreenState{}; }

void Screen::RequestSceneReload() { reloadRequested = true; }

// Several requests made before one call are answered as one.
bool Screen::TakeSceneReloadRequest() {
  const bool requested = reloadRequested;
  reloadRequested = false;
  return requested;
}

}  // namespace platform
