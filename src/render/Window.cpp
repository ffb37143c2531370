/*
 * Opens an SDL window with an OpenGL ES 3.0 context and carries what SDL reports to the platform's
 * Input, Screen and AppFocus. The constructor starts SDL's video, makes the window and its
 * context, and reads the drawable size, which UpdateScreen refreshes whenever the window or
 * display changes. PumpEvents empties SDL's queue and sends presses through QueuePointer, which
 * scales them by that size. Mouse and touch share one pointer: `finger` and `mouseDown` record
 * which of them holds it, and the other is ignored meanwhile.
 */
#include "render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/AppFocus.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "render/RenderError.h"

namespace render {

// Both start out null, so that the constructor can tell, when a step fails, which of them it has
// to release.
struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

namespace {

enum PointerKind { DOWN, MOVE, UP };

// Call it straight after the SDL call that failed: SDL keeps only its latest error message, and
// another call may replace it.
[[noreturn]] void Fail(const std::string& what) { throw RenderError(what + ": " + SDL_GetError()); }

bool IsPhone() {
#ifdef __EMSCRIPTEN__
  // A browser on a phone: a finger is its main pointer.
  return emscripten_run_script_int("matchMedia('(pointer: coarse)').matches ? 1 : 0") != 0;
#else
  const char* platform = SDL_GetPlatform();
  return std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0;
#endif
}

// SDL's video and its EGL library stay up for the rest of the process once started: Mesa's EGL does not free all
// it allocated when SDL unloads it, which the sanitizer build's leak checker would count. So the first window of a
// process also chooses the video driver for any later one.
void StartVideo(bool offscreen) {
  // Set only once every step has worked, so after a failure the next window tries again from the
  // top.
  static bool started = false;
  if (started) return;
  // EGL on X11 as well, the same path as on phones and the offscreen driver.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // Fingers come as touch events only, so the first finger is not also a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The reverse as well: a mouse does not also arrive as a finger, which would otherwise compete
  // with it for the one pointer.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The override priority makes this win over an SDL_VIDEODRIVER set in the environment.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL picks its video driver here, so the hint that names one has to be set by now.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start SDL's video");
  // Without a display SDL falls back to drawing nowhere; a window nobody sees is only wanted when asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  // Naming a driver in SDL_VIDEODRIVER counts as asking for it, so an unseen window is then
  // accepted even without the offscreen option.
  if (invisible && !offscreen && !SDL_getenv("SDL_VIDEODRIVER")) {
    // Undoes the start above, so that a later attempt chooses its driver afresh.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw RenderError("there is no display to open a window on (SDL_VIDEODRIVER=offscreen runs the window unseen)");
  }
  // SDL counts the loads of this library. This one is not paired with an unload, so destroying the
  // last window leaves the library loaded.
  if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("cannot load OpenGL ES through EGL");
  started = true;
}

}  // namespace

// A constructor that throws does not get its destructor run, so the catch block releases what was
// made so far. StartVideo stays outside the try, as there is nothing to release yet.
Window::Window(const WindowOptions& options) : handles(std::make_unique<Handles>()) {
  StartVideo(options.offscreen);
  try {
    // SDL applies these attributes when it makes the window and the context, so they must all be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int width = options.width, height = options.height;
    // A smaller desktop gets the same shape, smaller.
    SDL_Rect usable;
    if (!options.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      // One scale for both sides keeps the shape, and the 1.0 keeps a window from growing. Asking
      // for 1600 x 900 on a usable 1280 x 720 gives 0.9 * 1280 / 1600 = 0.72, so about 1152 x 648.
      // An offscreen window keeps the size asked for.
      const float scale = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(width),
                                    0.9f * static_cast<float>(usable.h) / static_cast<float>(height)});
      width = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
      height = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
    }
    handles->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!handles->window) Fail("cannot open a window");
    handles->context = SDL_GL_CreateContext(handles->window);
    if (!handles->context) Fail("cannot make an OpenGL ES 3.0 context");
    if (SDL_GL_MakeCurrent(handles->window, handles->context) != 0) Fail("cannot use the OpenGL ES context");
    // Late swaps may tear rather than halve the frame rate; plain vsync otherwise, none where there is neither.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    // Set explicitly, as the driver's default may be to wait. A refused interval is no error here:
    // the window works without it.
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
  } catch (...) {
    // The context goes before the window it was made for.
    if (handles->context) SDL_GL_DeleteContext(handles->context);
    if (handles->window) SDL_DestroyWindow(handles->window);
    throw;
  }
  // Fills in the drawable size before the first event, since PixelsPerPoint and QueuePointer
  // depend on it.
  UpdateScreen();
}

// Lets go of the context before deleting it, and destroys the window last. Whatever owns GL
// objects has to free them before this runs, while there is still a context.
Window::~Window() {
  SDL_GL_MakeCurrent(handles->window, nullptr);
  SDL_GL_DeleteContext(handles->context);
  SDL_DestroyWindow(handles->window);
}

void Window::UpdateScreen() {
  // The size in pixels, which on a high-density display is larger than the window's own size in
  // units.
  SDL_GL_GetDrawableSize(handles->window, &drawableWidth, &drawableHeight);
  platform::Screen::SetResolution(drawableWidth, drawableHeight);
  const bool phone = IsPhone();
  platform::Screen::SetMobile(phone);
  // A phone tells which way it is turned; a desktop window only has its shape.
  if (!phone) return;
  switch (SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(handles->window))) {
    case SDL_ORIENTATION_LANDSCAPE:
      platform::Screen::SetOrientation(platform::ScreenOrientation::LANDSCAPE_LEFT);
      break;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      platform::Screen::SetOrientation(platform::ScreenOrientation::LANDSCAPE_RIGHT);
      break;
    case SDL_ORIENTATION_PORTRAIT:
      platform::Screen::SetOrientation(platform::ScreenOrientation::PORTRAIT);
      break;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
      platform::Screen::SetOrientation(platform::ScreenOrientation::PORTRAIT_UPSIDE_DOWN);
      break;
    // An unknown orientation leaves the last one set in place.
    default:
      break;
  }
}

// A window 800 units wide with 1600 pixels gives 2. The result is at least 1, also when either
// width is not known yet or is zero.
float Window::PixelsPerPoint() const {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(handles->window, &windowWidth, &windowHeight);
  if (windowWidth <= 0 || drawableWidth <= 0) return 1.0f;
  return std::max(1.0f, static_cast<float>(drawableWidth) / static_cast<float>(windowWidth));
}

// `kind` is one of the PointerKind values. In a window of 800 x 600 units with 1600 x 1200 pixels,
// the point (100, 150) becomes x = 200 and y = 1200 - 300 = 900. The size is asked for at each
// call, and the lower bound of 1 keeps a window without size from dividing by zero.
void Window::QueuePointer(platform::Input& input, int kind, float x, float y) const {
  // Window units, y down, to drawable pixels, y up.
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(handles->window, &windowWidth, &windowHeight);
  const glm::vec2 at(x * static_cast<float>(drawableWidth) / static_cast<float>(std::max(windowWidth, 1)),
                     static_cast<float>(drawableHeight) -
                         y * static_cast<float>(drawableHeight) / static_cast<float>(std::max(windowHeight, 1)));
  if (kind == DOWN) input.QueuePointerDown(at);
  if (kind == MOVE) input.QueuePointerMove(at);
  if (kind == UP) input.QueuePointerUp(at);
}

WindowEvents Window::PumpEvents(platform::Input& input) {
  WindowEvents events;
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(handles->window, &windowWidth, &windowHeight);
  // SDL gives finger positions as fractions of the window, 0 to 1; this turns them into the window
  // units that mouse events already use.
  auto fromFinger = [&](const SDL_TouchFingerEvent& touch) {
    return glm::vec2(touch.x * static_cast<float>(windowWidth), touch.y * static_cast<float>(windowHeight));
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Set for every event, even those ignored below.
    events.any = true;
    switch (event.type) {
      case SDL_QUIT:
        events.closed = true;
        break;
      case SDL_WINDOWEVENT:
        // SDL sends this one for every change of size, whether the user or the program made it.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
          platform::AppFocus::SetFocus(false);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED)
          platform::AppFocus::SetFocus(true);
        break;
      // Both may arrive for one switch to the background, so SetFocus(false) can be called twice
      // in a row.
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        platform::AppFocus::SetFocus(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        platform::AppFocus::SetFocus(true);
        break;
      // Turning a phone is reported here, and the orientation is then read again.
      case SDL_DISPLAYEVENT:
        UpdateScreen();
        break;
      case SDL_KEYDOWN:
        // Holding the key down sends repeats, which must not toggle the sound over and over.
        if (event.key.keysym.sym == SDLK_m && !event.key.repeat) events.muteToggled = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // A finger cannot take the pointer while the mouse button is down, so the release of a
        // press that was passed on is not lost to the `finger` check.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID || finger >= 0) break;
        mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        QueuePointer(input, mouseDown ? DOWN : UP, static_cast<float>(event.button.x),
                     static_cast<float>(event.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || finger >= 0) break;
        // Passed on whether or not the button is held.
        QueuePointer(input, MOVE, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        break;
      case SDL_FINGERDOWN:
        // Only the first finger counts. Others that touch down meanwhile are ignored, and stay so
        // after the first one lifts, as their ids do not match.
        if (finger >= 0 || mouseDown) break;
        finger = static_cast<long long>(event.tfinger.fingerId);
        QueuePointer(input, DOWN, fromFinger(event.tfinger).x, fromFinger(event.tfinger).y);
        break;
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        if (static_cast<long long>(event.tfinger.fingerId) != finger) break;
        QueuePointer(input, event.type == SDL_FINGERUP ? UP : MOVE, fromFinger(event.tfinger).x,
                     fromFinger(event.tfinger).y);
        // From here on the mouse or a new finger can take the pointer.
        if (event.type == SDL_FINGERUP) finger = -1;
        break;
      default:
        break;
    }
  }
  return events;
}

// The null leaves the event in the queue for PumpEvents. Anything under a millisecond returns at
// once: 0.0005 seconds becomes 0.
void Window::WaitForEvent(double seconds) const {
  const int milliseconds = static_cast<int>(seconds * 1000.0);
  if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

bool Window::EventWaiting() const {
  // SDL_HasEvents looks only at SDL's own queue, so the system's events are gathered into it
  // first. They stay there for PumpEvents.
  SDL_PumpEvents();
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

void Window::BindFramebuffer() const { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

// With vsync on, this may hold the caller until the display's next refresh.
void Window::Present() { SDL_GL_SwapWindow(handles->window); }

}  // namespace render
