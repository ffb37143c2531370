// A test of the real scene played by scripts, as the runner plays them: a fresh data folder, the shipped content,
// the log and the sounds captured, and what the scripts dump written to `out`.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ScratchFolder.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "content/GameContent.h"
#include "platform/LogCapture.h"
#include "platform/NullAudioBackend.h"

namespace testing_support {

class ScriptedGameTest : public testing::Test {
 protected:
  ScriptedGameTest()
      : session(content::GameContent::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets"), &sounds),
        runner(session, log, sounds, out) {}

  void Play(const std::string& text) { runner.Play(app::Script::Parse(text, "test", app::ScriptRunner::FRAME_TIME)); }

  ScratchDataFolder data;  // first: the scene loads the progress from it as it is built
  platform::LogCapture log;
  platform::NullAudioBackend sounds;
  app::GameSession session;
  std::ostringstream out;
  app::ScriptRunner runner;
};

}  // namespace testing_support
