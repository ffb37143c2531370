/*
 * Checks how script text becomes steps, without running any of them: the tests hand text to
 * Script::Parse with a name and a frame length, then look at the returned steps or at the
 * ScriptError it throws. The first tests pin down what well-formed lines yield, including which
 * line number each step keeps. The later ones cover malformed, deeply nested and very long input,
 * where the error has to carry the line number and a message of bounded length. The script name
 * passed in reappears in that message as its prefix.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Script.h"
#include "app/ScriptError.h"

using app::Script;
using testing::HasSubstr;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Parses a single line that must give exactly one step. The expectation alone does not stop the
// test, so at(0) matters: with no steps it throws, where operator[] would read past the end. The
// step is returned by value because the script dies here.
Script::Step Only(const std::string& line) {
  const Script script = Script::Parse(line, "s", kFrame);
  EXPECT_EQ(script.steps.size(), 1u);
  return script.steps.at(0);
}

TEST(Script, ReadsEveryCommandWithItsArguments) {
  const Script::Step screen = Only("screen 1920 1080");
  EXPECT_EQ(screen.op, Script::Op::SCREEN);
  EXPECT_EQ(screen.size, glm::vec2(1920, 1080));
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Only("safe-area 0 80.5 1080 1700").rect, (platform::Rect{0, 80.5f, 1080, 1700}));
  EXPECT_EQ(Only("orientation landscape-right").orientation, platform::ScreenOrientation::LANDSCAPE_RIGHT);
  EXPECT_FALSE(Only("mobile no").flag);
  EXPECT_EQ(Only("focus lost").op, Script::Op::FOCUS);
  EXPECT_FALSE(Only("focus lost").flag);
  EXPECT_TRUE(Only("focus gained").flag);
  // 2028 is a leap year, so this day exists; the same day in 2027 is among the malformed lines
  // below.
  EXPECT_EQ(Only("date 2028-02-29").op, Script::Op::DATE);
  EXPECT_EQ(Only("date 2028-02-29").date->ToString(), "2028-02-29");
  EXPECT_EQ(Only("step").frames, 1);
  EXPECT_EQ(Only("step 12").frames, 12);
  // Seconds become frames of kFrame, rounded up: 1.5 s is 90 frames, 0.001 s is 0.06 of a frame
  // and gives 1, and 0.02 s is 1.2 frames and gives 2.
  EXPECT_EQ(Only("wait 1.5").frames, 90);
  EXPECT_EQ(Only("wait 0.001").frames, 1);
  EXPECT_EQ(Only("wait 0.02").frames, 2);

  const Script::Step down = Only("down 10 -20.5");
  EXPECT_TRUE(down.target.isPoint);
  EXPECT_EQ(down.target.point, glm::vec2(10, -20.5f));
  // After a path, a trailing number is the count of frames, not part of the target.
  const Script::Step move = Only("move Canvas/SafeArea/button#2 5");
  EXPECT_FALSE(move.target.isPoint);
  EXPECT_EQ(move.target.path, "Canvas/SafeArea/button#2");
  EXPECT_EQ(move.frames, 5);
  EXPECT_EQ(Only("move \"A B/12\"").target.path, "A B/12");  // quoted: a path, even one that looks like numbers
  // An up may leave its target out, which `given` records; a down without one is an error.
  EXPECT_FALSE(Only("up").target.given);
  EXPECT_TRUE(Only("up 1 2").target.isPoint);
  EXPECT_FALSE(Only("down 1 2").queued);
  // The prefix keeps the inner command's op and just sets `queued`. After `tile` come column 3 and
  // row 1, so the 4 left over is the frames.
  const Script::Step queuedMove = Only("queue move tile 3 1 4");
  EXPECT_EQ(queuedMove.op, Script::Op::MOVE);
  EXPECT_TRUE(queuedMove.queued);
  EXPECT_TRUE(queuedMove.target.isTile);
  EXPECT_EQ(queuedMove.frames, 4);
  EXPECT_TRUE(Only("queue up").queued);
  const Script::Step drag = Only("drag Canvas/area 100 -50");
  EXPECT_EQ(drag.offset, glm::vec2(100, -50));
  EXPECT_EQ(drag.frames, Script::DEFAULT_DRAG_FRAMES);
  const Script::Step call = Only("call Canvas ShowNotEnoughGold");
  EXPECT_EQ(call.target.path, "Canvas");
  EXPECT_EQ(call.operation, "ShowNotEnoughGold");

  // The value is the rest of the line, not split into words: the two spaces and the # inside the
  // JSON string must survive, and the # must not start a comment.
  const Script::Step expect = Only("expect /scene/Canvas/x  {\"@text\": \"a  # b\", \"n\": [1, 2.5]}");
  EXPECT_EQ(expect.pointer, "/scene/Canvas/x");
  EXPECT_EQ(expect.value, platform::ParseJson("{\"@text\": \"a  # b\", \"n\": [1, 2.5]}"));
  // Quotes let a pointer hold a blank, which would otherwise end the word.
  EXPECT_EQ(Only("expect \"/scene/Main Camera\" null").pointer, "/scene/Main Camera");
}

TEST(Script, SkipsBlankLinesAndCommentsAndNumbersStepsByTheirLines) {
  const Script script = Script::Parse("# start\n\n  step\r\n\t# again\ndump\n", "s", kFrame);
  ASSERT_EQ(script.steps.size(), 2u);
  EXPECT_EQ(script.steps[0].line, 3);
  EXPECT_EQ(script.steps[1].line, 5);
}

TEST(Script, AMalformedLineIsNamedByItsNumberAndFault) {
  // Each pair is a bad line and a part of the message it must cause.
  const std::pair<const char*, const char*> cases[] = {
      {"fly 1 2", "unknown command 'fly'"},
      {"step 0", "step needs a number of frames from 1 to 1000000, not '0'"},
      {"step 1.5", "step needs a number of frames from 1 to 1000000, not '1.5'"},
      {"step 2 3", "step takes no more than this: '3'"},
      {"wait", "wait needs a number of seconds"},
      {"wait -1", "wait needs a positive number of seconds"},
      {"screen 1080", "screen needs a height"},
      {"safe-area 0 0 x 10", "safe-area needs a width, not 'x'"},
      {"orientation sideways", "unknown orientation 'sideways'"},
      {"mobile maybe", "mobile needs yes or no"},
      {"focus away", "focus needs lost or gained, not 'away'"},
      {"focus lost now", "focus takes no more than this: 'now'"},
      {"date", "date needs a day YYYY-MM-DD"},
      {"date 2027-02-29", "date needs a day written YYYY-MM-DD, such as 2027-01-02, not '2027-02-29'"},
      {"date 2027-01-02 now", "date takes no more than this: 'now'"},
      {"down", "down needs a screen point X Y, tile C R or an object path"},
      {"down tile 1", "down needs a tile's row R"},
      {"down tile -1 2", "down needs a tile's column C from 0"},
      {"drag Canvas 10", "drag needs a distance DY in pixels"},
      {"queue click Canvas", "queue takes down, move or up, not 'click Canvas'"},
      {"queue", "queue takes down, move or up"},
      {"queue down", "down needs a screen point X Y, tile C R or an object path"},
      {"call Canvas", "call needs an operation name"},
      {"expect scene true", "'scene' is not a JSON pointer"},
      {"expect /a~2 true", "'/a~2' is not a JSON pointer"},
      {"expect /a", "expect needs a value after the pointer"},
      {"expect /a {oops", "the expected value is not JSON"},
      {"click \"unclosed", "a quoted word has no closing quote"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    // The step and the empty line in front put the bad line at 3, so both the error's field and
    // the message prefix must say 3, though valid steps surround it.
    EXPECT_THAT([&] { Script::Parse(std::string("step\n\n") + line + "\nstep\n", "test.script", kFrame); },
                testing::Throws<app::ScriptError>(testing::AllOf(
                    testing::Field(&app::ScriptError::line, 3),
                    testing::Property(&std::exception::what, HasSubstr(std::string("test.script:3: ") + message)))));
  }
}

TEST(Script, EveryBlankIsBlankForSkippingLinesAndSplittingWords) {
  // No entry may contain a newline, or the line numbers expected below would shift.
  for (const char* blank : {" ", "\t", "\v", "\f", "\r", "\r\r", " \v\f\t\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(blank)));
    const std::string b = blank;
    const Script script = Script::Parse("step\n" + b + "\n" + b + "# note" + b + "\nstep" + b + "3" + b + "\nexpect" +
                                            b + "/frame" + b + "[1, 2]" + b + "\n",
                                        "s", kFrame);
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[1].frames, 3);
    EXPECT_EQ(script.steps[1].line, 4);
    EXPECT_EQ(script.steps[2].pointer, "/frame");
    EXPECT_EQ(script.steps[2].value, platform::ParseJson("[1, 2]"));
  }
}

TEST(Script, AnExpectedValueNestedTooDeepIsAMalformedLine) {
  // A hundred nested arrays is the deepest value accepted; 101 is the first refused.
  const std::string deepest = std::string(100, '[') + std::string(100, ']');
  EXPECT_EQ(Only("expect /a " + deepest).value, platform::ParseJson(deepest));
  // A million levels checks that the depth is limited during parsing: a parser recursing once per
  // level without a limit could exhaust the stack instead of throwing.
  for (int depth : {101, 1000000}) {
    SCOPED_TRACE(depth);
    EXPECT_THAT(
        [&] {
          Script::Parse("step\n\nexpect /a " + std::string(depth, '[') + std::string(depth, ']') + "\n", "t.script",
                        kFrame);
        },
        testing::Throws<app::ScriptError>(testing::AllOf(
            testing::Field(&app::ScriptError::line, 3),
            testing::Property(&std::exception::what,
                              HasSubstr("t.script:3: the expected value is not JSON: nested deeper than 100")))));
  }
}

TEST(Script, AHugeBadWordIsQuotedAsAShortExcerpt) {
  const std::string huge(1000000, '9');
  // The excerpt keeps 59 characters, then an ellipsis in UTF-8 and the closing quote. Words with a
  // prefix share that budget: "fly" leaves room for 56 nines, "x" for 58. A hex digit written
  // straight after \xA6 would be read as part of the escape.
  const std::string cut = std::string(59, '9') + "\xE2\x80\xA6'";
  const std::pair<std::string, std::string> cases[] = {
      {"fly" + huge, "unknown command 'fly" + std::string(56, '9') + "\xE2\x80\xA6'"},
      {"step x" + huge, "not 'x" + std::string(58, '9') + "\xE2\x80\xA6'"},
      {"step " + huge, "not '" + cut},
      {"wait " + huge + "x", "not '" + cut},
      {"step 1 " + huge, "takes no more than this: '" + cut},
      {"orientation " + huge, "unknown orientation '" + cut},
      {"mobile " + huge, "not '" + cut},
      {"focus " + huge, "not '" + cut},
      {"expect " + huge + " 1", "'" + cut + " is not a JSON pointer"},
      {"expect /a~" + huge + " 1", "is not a JSON pointer"},
      {"expect /a " + huge + "x", "the expected value is not JSON"},
      {"expect /a [\"" + huge, "the expected value is not JSON"},
      {"click \"" + huge + "\\x\"", "a quoted word is not a valid JSON string"},
  };
  for (const auto& [line, message] : cases) {
    // Traces the message, since the line itself runs to a million characters.
    SCOPED_TRACE(message);
    // The bound covers the whole message with its name and line prefix, so even a message without
    // an excerpt cannot carry the huge word along.
    EXPECT_THAT([&] { Script::Parse(line, "t.script", kFrame); },
                testing::ThrowsMessage<app::ScriptError>(
                    testing::AllOf(HasSubstr(message), testing::SizeIs(testing::Lt(250u)))));
  }
}

}  // namespace
