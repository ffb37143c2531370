// The game in its window: the scene drawn every frame, the mouse or a finger as the pointer, sounds on the audio
// device (M mutes them), frames held to FRAME_RATE with vsync where the driver has it. In a browser the page
// calls each frame when the display wants one.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/FrameRest.h"
#include "app/GameSession.h"
#include "app/RenderScale.h"
#include "platform/AppFocus.h"
#include "render/Renderer.h"
#include "render/SdlAudioBackend.h"
#include "render/Window.h"

namespace app {

class WindowedGame final : private platform::AppFocus::Observer {
 public:
  static constexpr int FRAME_RATE = 60;

  // Returns the exit code; throws render::RenderError when no window can be opened. In a browser it returns at
  // once, leaving the game to the page's frames.
  static int Run(const CommandLine& commandLine);
  // The font beside the executable.
  static std::string FontPath();
  // Puts the notice over the game of what the data folder cannot keep (an unreadable save or settings file, a
  // read-only folder), when there is any: the player may play on, so a file is left for them to mend.
  static void ShowFileNotices(GameSession& session);

  // `content` is prepared before the window opens, so that a data folder in use fails with no window shown.
  WindowedGame(content::GameContent content, std::chrono::steady_clock::time_point began);
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;
  ~WindowedGame();

  GameSession& Session() { return session; }

#ifndef __EMSCRIPTEN__
  // Waits for the next frame and runs it; false once the player closed the window. Run loops on it, and so may a
  // test that feeds the window's event queue.
  bool DesktopFrame();
#endif

 private:
#ifdef __EMSCRIPTEN__
  // The browser paces to the display; at rest most of its calls pass until a frame is due or the player acts. What
  // stops the game goes to the page as the command line's errors do.
  void BrowserFrame();
#endif
  // At rest the scene stands still, so the time slept through is run only for a loop in view (the gem must not
  // bob slowly); a frame the player woke answers at once.
  void SkipStillTime(bool woken);
  // A phone may stop the frames as soon as the game goes to the background, so the sound stops here and now.
  void OnFocusChanged(bool hasFocus) override;
  // Follows the player's frame rate cap, or the rest rate.
  void Pace();
  // One drawn frame, `realSeconds` after the one before, with the game frames they call for; false once the player
  // closed the window.
  bool Frame(double realSeconds);
  // How finely the next frame draws the scene, after what the last frames took.
  float NextSceneScale(bool unbroken);

  std::chrono::steady_clock::time_point began;
  render::Window window;
  std::unique_ptr<render::SdlAudioBackend> audio;
  render::Renderer renderer;
  GameSession session;
  FramePacer pacer{FRAME_RATE};
  FrameRest rest;
  RenderScale sceneScale;
  std::chrono::steady_clock::time_point lastPresented;
  bool lastUnbroken = false;  // the frame before followed its own without a rest
  bool presented = false;
};

}  // namespace app
