/*
 * Checks the level, collect and blacksmith commands of a script, first as parsed steps without a
 * game and then played in one. Malformed numbers are refused while the text is parsed, but a level
 * number beyond the story list is only found out when its step is played.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "ScriptedGameTest.h"
#include "app/ScriptError.h"
#include "app/ScriptRunner.h"
#include "content/GameContent.h"

using app::Script;
using testing::HasSubstr;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(ScriptShortcuts, TheTestFacingCommandsReadTheirNumbersAndRefuseOthers) {
  const Script script = Script::Parse("level 3\nlevel 2 149\ncollect 0\nblacksmith\n", "s", kFrame);
  ASSERT_EQ(script.steps.size(), 4u);
  EXPECT_EQ(script.steps[0].op, Script::Op::LEVEL);
  EXPECT_EQ(script.steps[0].number, 3);
  // Left empty when the script gives no amount, which is not the same as 0, since 0 is an amount
  // the command accepts.
  EXPECT_FALSE(script.steps[0].redGold);
  EXPECT_EQ(script.steps[1].redGold, 149);
  EXPECT_EQ(script.steps[2].op, Script::Op::COLLECT);
  EXPECT_EQ(script.steps[2].number, 0);
  EXPECT_EQ(script.steps[3].op, Script::Op::BLACKSMITH);

  const std::pair<const char*, const char*> malformed[] = {
      {"level", "level needs a story level number"},
      {"level 0", "level needs a story level number from 1"},
      {"level 1 -5", "level needs an amount of red gold from 0"},
      {"collect", "collect needs an amount of blue gold"},
      {"collect many", "collect needs an amount of blue gold from 0 to 1000000, not 'many'"},
      {"blacksmith now", "blacksmith takes no more than this: 'now'"},
  };
  for (const auto& [line, message] : malformed) {
    SCOPED_TRACE(line);
    EXPECT_THAT([&] { Script::Parse(line, "s", kFrame); },
                testing::ThrowsMessage<app::ScriptError>(HasSubstr(std::string("s:1: ") + message)));
  }
}

class ScriptShortcutsRun : public testing_support::ScriptedGameTest {
 protected:
  // Returns the message of the script error, or "held" if the script ran through, so that a script
  // that should have failed shows up as a readable mismatch. Other exceptions pass on to the test.
  std::string Failure(const std::string& text) {
    try {
      Play(text);
    } catch (const app::ScriptError& error) {
      return error.what();
    }
    return "held";
  }
};

TEST_F(ScriptShortcutsRun, ALevelOutsideTheListIsALineThatCannotBeCarriedOut) {
  EXPECT_THAT(Failure("step\nlevel 99\n"), HasSubstr("test:2: there is no story level 99; the list holds"));
  // The session is still usable after the failed step: level 1 loads and shows the unit selection.
  Play("level 1\nexpect /scene/Canvas/SafeArea/pnlUnitSelection/@active true\n");
}

TEST_F(ScriptShortcutsRun, AKeyExpectedAsNullMustBeAbsent) {
  // Nowhere passes because the scene has no such key; Canvas fails below because it exists.
  Play("step\nexpect /scene {\"Nowhere\": null, \"Canvas\": {\"@tag\": \"Canvas\"}}\n");
  EXPECT_THAT(Failure("expect /scene {\"Canvas\": null}"),
              HasSubstr("test:1: expected /scene to be {\"Canvas\":null}"));
}

}  // namespace
