// A huge bad value in an army file or on the command line: a short message that still names the file or option.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ArmyFile.h"
#include "app/CommandLine.h"
#include "app/InputError.h"

namespace {

using testing::HasSubstr;

const std::string kHuge(1000000, '8');
// What is left of a long value: 59 characters, an ellipsis written as its three UTF-8 bytes, and
// the closing quote. What precedes the digits counts towards the 59, so the cases below have 58
// eights after a quotation mark and 57 after two dashes.
const std::string kCut = std::string(59, '8') + "\xE2\x80\xA6'";

TEST(LongBadInput, AnArmyFileQuotesAShortExcerpt) {
  // The columns follow from the text: 14 characters precede the number, so it starts at column 15.
  // With the opening quote that makes 15, and a million digits put the missing end at column
  // 1000016. Of 200 brackets, the 101st is the first beyond the depth of 100.
  const std::pair<std::string, std::string> cases[] = {
      {"[{\"unitType\": " + kHuge + "}]", "army.json: line 1, column 15: number overflow parsing '" + kCut},
      {"[{\"unitType\": \"" + kHuge,
       "army.json: line 1, column 1000016: syntax error while parsing value - invalid string: missing closing quote; "
       "last read: '\"" +
           std::string(58, '8') + "\xE2\x80\xA6'"},
      {std::string(200, '['), "army.json: line 1, column 101: nested deeper than 100"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(message);
    // Checks the exception's type as well as its text. The size is counted in bytes, so the
    // ellipsis takes three of the fewer than 250 allowed.
    EXPECT_THAT([&] { app::ArmyFile::Parse(text, "army.json"); },
                testing::ThrowsMessage<app::InputError>(
                    testing::AllOf(HasSubstr(message), testing::SizeIs(testing::Lt(250u)))));
  }
}

TEST(LongBadInput, TheCommandLineQuotesAShortExcerpt) {
  // In the run case the second command is refused before its huge operand matters, so the message
  // does not quote it at all.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--" + kHuge}, "unknown argument '--" + std::string(57, '8') + "\xE2\x80\xA6'"},
      {{"--seed", kHuge}, "--seed needs a whole number from 0 to 18446744073709551615, not '" + kCut},
      {{"shot", "a.png", "--size", kHuge}, "--size needs WIDTHxHEIGHT in pixels, such as 1280x720, not '" + kCut},
      {{"run", "a.script", "run", kHuge}, "'run' cannot follow 'run'"},
      {{"--date", kHuge}, "--date needs a day written YYYY-MM-DD, such as 2027-01-02, not '" + kCut},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(message);
    EXPECT_THAT([&] { app::CommandLine::Parse(args); }, testing::ThrowsMessage<app::UsageError>(testing::AllOf(
                                                            HasSubstr(message), testing::SizeIs(testing::Lt(250u)))));
  }
}

}  // namespace
