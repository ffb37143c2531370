/*
 * Runs short scripts against a full game and checks what expectations, dumps and impossible steps
 * report. The game carries on from one Play to the next, while line numbers start again at 1,
 * which is why the one-line scripts fail at "test:1".
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "ScriptedGameTest.h"
#include "app/ScriptError.h"
#include "app/ScriptRunner.h"
#include "content/GameContent.h"
#include "platform/Screen.h"

using testing::HasSubstr;

namespace {

using ScriptRunnerTest = testing_support::ScriptedGameTest;

// Numbers need only be close, so 3.20001 matches 3.2, and an object matches when the keys given
// match, whatever else it holds. Arrays are stricter: a position of two numbers doesn't match one
// of three.
TEST_F(ScriptRunnerTest, ExpectationsMatchNumbersNearlyAndObjectsByTheKeysTheyGive) {
  Play(
      "step\n"
      "expect /frame 1\n"
      "expect /time 0.01666\n"
      "expect /scene/MainCamera/@position [-24, 3.20001, 6]\n"
      "expect /scene/Canvas {\"@tag\": \"Canvas\", \"SafeArea\": {\"pnlWarning\": {\"@active\": false}}}\n"
      "expect /screen/safeArea [0, 0, 1080, 1920]\n");
  EXPECT_TRUE(out.str().empty());
  const std::pair<const char*, const char*> failing[] = {
      {"expect /frame 2", "test:1: expected /frame to be 2, found 1"},
      {"expect /scene/MainCamera/@position [-24, 3.2]", "found [-24.0,3.2,6.0]"},
      {"expect /scene/Canvas {\"@tag\": \"Canvas\", \"nothing\": 1}", "expected /scene/Canvas to be"},
      {"expect /scene/Canvas/@tag \"canvas\"", "found \"Canvas\""},
      {"expect /scene/Nowhere 1", "but there is nothing there"},
  };
  for (const auto& [line, message] : failing) {
    SCOPED_TRACE(line);
    EXPECT_THAT([&] { Play(line); }, testing::ThrowsMessage<app::ScriptError>(HasSubstr(message)));
  }
}

TEST_F(ScriptRunnerTest, ADumpIsOneLineWithTheLogAndSoundsSinceTheLastDump) {
  Play("step\ndump\nstep\ndump\n");
  std::istringstream lines(out.str());
  std::string first;
  std::string second;
  std::string third;
  std::getline(lines, first);
  std::getline(lines, second);
  // No third line may follow, which also proves that a dump has no line break inside its JSON.
  EXPECT_FALSE(std::getline(lines, third));
  const platform::Json a = platform::ParseJson(first);
  const platform::Json b = platform::ParseJson(second);
  EXPECT_EQ(a["frame"], 1);
  // Arrays are equal only element by element, so this pins the order of the loading messages as
  // well as their text.
  EXPECT_EQ(a["log"], platform::Json::array({"CL0", "Levels loaded", "GameData - Golds loaded", "Upgrades are loaded",
                                             "GameData - Loaded Levels"}));
  EXPECT_EQ(b["frame"], 2);
  EXPECT_EQ(b["log"], platform::Json::array());
  EXPECT_EQ(b["sounds"], platform::Json::array());
  EXPECT_EQ(b["scene"]["Canvas"]["@tag"], "Canvas");
}

TEST_F(ScriptRunnerTest, AStepThatCannotBeCarriedOutNamesItsLine) {
  // The faults differ in kind: a path that leads nowhere, an inactive object, a method no
  // component answers, and the camera itself, which can't be in its own view.
  const std::pair<const char*, const char*> cases[] = {
      {"click Canvas/Nowhere", "test:1: no object at 'Canvas/Nowhere'"},
      {"click Canvas/SafeArea/pnlWarning", "'Canvas/SafeArea/pnlWarning' is not active"},
      {"call Canvas Fly", "no component of 'Canvas' answers 'Fly'"},
      {"down MainCamera", "'MainCamera' is not in front of the main camera"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    EXPECT_THAT([&] { Play(line); }, testing::ThrowsMessage<app::ScriptError>(HasSubstr(message)));
  }
}

}  // namespace
