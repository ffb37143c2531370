// Plays a script (docs/scripting.md) headless against the real scene, through the same pointer input a window
// feeds, and prints the states it dumps as JSON lines.
#pragma once

#include <glm/vec2.hpp>
#include <iosfwd>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Script.h"
#include "platform/Json.h"
#include "platform/LogCapture.h"
#include "platform/NullAudioBackend.h"

namespace app {

class ScriptRunner {
 public:
  // The window's frames, so that what runs here runs there frame for frame.
  static constexpr float FRAME_TIME = FrameClock::FRAME_TIME;

  // 0 when every step was carried out and every expectation held, 1 when one failed or a save of the data folder
  // failed (the message goes to stderr). Throws UsageError for a script file that cannot be read and ScriptError for a
  // malformed line, before the scene is built.
  static int Run(const CommandLine& commandLine);

  // The session must have been made with `sounds` as its audio backend, after `log` began capturing.
  ScriptRunner(GameSession& session, platform::LogCapture& log, platform::NullAudioBackend& sounds, std::ostream& out);
  // Throws ScriptError at the first step that fails.
  void Play(const Script& script);
  // The state now, as `dump` prints it, without starting a new batch of log lines and sounds.
  platform::Json State() const;

 private:
  void Carry(const Script& script, const Script::Step& step);
  void Frames(int count);
  // At least one frame, and as many more as the input needs to take every queued event.
  void PointerFrames();
  // Moves the pointer there in `steps` equal steps, each in a frame of its own or all queued for the next frame.
  void MoveTo(glm::vec2 to, int steps, bool framePerStep);
  glm::vec2 ScreenPoint(const Script& script, const Script::Step& step) const;
  platform::GameObject& Object(const Script& script, const Script::Step& step) const;
  void Expect(const Script& script, const Script::Step& step) const;

  GameSession& session;
  platform::LogCapture& log;
  platform::NullAudioBackend& sounds;
  std::ostream& out;
  glm::vec2 pointer{0.0f};  // where the last queued pointer event put the pointer
};

}  // namespace app
