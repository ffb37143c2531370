// A fuzzed script played against the real scene, as the scripted runner plays one, for a few hundred frames at most.
// Scripts the reader refuses or that would run longer end the input; a step that fails ends the run as it would
// end the runner's.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzGame.h"
#include "app/GameSession.h"
#include "app/GameSetup.h"
#include "app/Script.h"
#include "app/ScriptError.h"
#include "app/ScriptRunner.h"
#include "platform/AppFocus.h"
#include "platform/LogCapture.h"
#include "platform/NullAudioBackend.h"
#include "platform/Random.h"
#include "platform/Screen.h"

namespace {

constexpr long kMaxFrames = 300;
// A reward pays as many coins as blue gold, each a flying object: more would only measure the allocator.
constexpr int kMaxCollect = 1000;

// At most the frames a script runs: a drag's press and release come on top of its frames.
long FramesOf(const app::Script& script) {
  long frames = 0;
  for (const app::Script::Step& step : script.steps) frames += static_cast<long>(step.frames) + 2;
  return frames;
}

bool Fits(const app::Script& script) {
  for (const app::Script::Step& step : script.steps)
    if (step.op == app::Script::Op::COLLECT && (step.number < 0 || step.number > kMaxCollect)) return false;
  return FramesOf(script) <= kMaxFrames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  app::Script script;
  try {
    script = app::Script::Parse(text, "fuzz.script", app::ScriptRunner::FRAME_TIME);
  } catch (const app::ScriptError&) {
    return -1;
  }
  if (!Fits(script)) return -1;
  const content::GameContent& content = fuzz::FuzzGame::Content();
  fuzz::FuzzGame::ClearData();
  platform::Random::Seed(app::GameSetup::DEFAULT_SEED);
  platform::Screen::Reset();
  platform::AppFocus::Reset();
  platform::LogCapture log;
  platform::NullAudioBackend sounds;
  std::ostringstream out;
  {
    app::GameSession session(content, &sounds);
    app::ScriptRunner runner(session, log, sounds, out);
    try {
      runner.Play(script);
    } catch (const app::ScriptError&) {
    }
  }
  platform::Screen::Reset();
  platform::AppFocus::Reset();
  return 0;
}
