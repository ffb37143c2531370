/*
 * Plays a script or runs a number of plain frames in a game session, then draws the last state
 * once into an offscreen target and saves it. The script is parsed before the window and the
 * session are made, so a malformed one ends the run early.
 */
#include "app/ScreenShot.h"

#include <iostream>
#include <optional>

#include "app/GameSession.h"
#include "app/GameSetup.h"
#include "app/ScriptError.h"
#include "app/ScriptRunner.h"
#include "app/UnsavedWrites.h"
#include "app/WindowedGame.h"
#include "core/FileLimits.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "platform/NullAudioBackend.h"
#include "platform/Screen.h"
#include "render/OffscreenTarget.h"
#include "render/Renderer.h"
#include "render/Window.h"

namespace app {

int ScreenShot::Run(const CommandLine& commandLine) {
  std::optional<Script> script;
  if (!commandLine.script.empty()) {
    std::string text;
    try {
      text = platform::Files::ReadAllText(commandLine.script, FileLimits::SCRIPT);
    } catch (const platform::FileError& error) {
      throw UsageError(std::string("cannot read the script: ") + error.what());
    }
    // The frame time is needed while parsing, because `wait` is turned from seconds into frames
    // there.
    script = Script::Parse(text, commandLine.script, ScriptRunner::FRAME_TIME);
  }
  // Only a context is needed of the window: the picture has a framebuffer of its own, of the screen's final size.
  render::Window window(render::WindowOptions{"Elvenguard", 1, 1, true, false});
  // Declared after the window, so it is destroyed before the window and its context.
  render::Renderer renderer(WindowedGame::FontPath());

  // Scripts start on the headless phone, as the runner's do; plain shots have the window's default size.
  platform::Screen::Reset();
  const render::WindowOptions windowDefault;
  if (!script) platform::Screen::SetResolution(windowDefault.width, windowDefault.height);
  // A size from the command line comes last and so wins over both defaults.
  if (commandLine.shotWidth > 0) platform::Screen::SetResolution(commandLine.shotWidth, commandLine.shotHeight);
  platform::LogCapture log;
  platform::NullAudioBackend sounds;
  const UnsavedWrites unsaved;
  GameSession session(GameSetup::Prepare(commandLine), &sounds);
  WindowedGame::ShowFileNotices(session);
  if (script) {
    try {
      ScriptRunner(session, log, sounds, std::cout).Play(*script);
    } catch (const ScriptError& error) {
      // Flushed so that the script's output appears before the error message. No picture is drawn
      // after a failed script.
      std::cout.flush();
      std::cerr << "elvenguard: " << error.what() << "\n";
      return 1;
    }
  } else {
    for (int frame = 0; frame < commandLine.frames; ++frame) session.RunFrame(FRAME_TIME);
  }

  // Made only now, so that it has the size the screen ends up with.
  const render::OffscreenTarget target(platform::Screen::Width(), platform::Screen::Height());
  target.Bind();
  renderer.Render(session.GetScene(), target.Width(), target.Height());
  target.Read().WritePng(commandLine.shotPath);
  std::cout.flush();
  // The picture is already written by now, but the exit code is still 1 when Report returns true.
  return unsaved.Report("", "the shot", std::cerr) ? 1 : 0;
}

}  // namespace app
