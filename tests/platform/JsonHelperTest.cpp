// The shared JSON helpers where the record loaders do not reach them: floats and nested lists.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Json.h"

namespace {

// The text must be short and still give back the same float. 16777217 has no float of its own and
// is stored as 16777216, while 123456789 is stored as 123456792, for which 123456790 is enough to
// read back the same value. Whole numbers keep a ".0".
TEST(JsonHelpers, FloatsAreWrittenInTheShortestFormThatReadsBackExactly) {
  const struct {
    float value;
    const char* written;
  } cases[] = {
      {0.05f, "0.05"}, {1.05f, "1.05"}, {-2.5f, "-2.5"}, {123456789.0f, "123456790.0"}, {16777217.0f, "16777216.0"},
      {0.1f, "0.1"},   {3.0f, "3.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    const platform::Json json = platform::ToJson(c.value);
    EXPECT_EQ(platform::WriteJson(json), c.written);
    float read = 0.0f;
    platform::ReadValue(platform::ParseJson(platform::WriteJson(json)), read);
    // Exact equality is intended here, since a tolerance would hide a digit lost in writing.
    EXPECT_EQ(read, c.value);
  }
  float read = 0.0f;
  // A number without a fraction is accepted for a float. 1e39 is valid JSON but lies beyond the
  // largest float, about 3.4e38, so it throws, and a number in quotes is not converted.
  platform::ReadValue(platform::ParseJson("7"), read);
  EXPECT_EQ(read, 7.0f);
  EXPECT_THROW(platform::ReadValue(platform::ParseJson("1e39"), read), platform::JsonError);
  EXPECT_THROW(platform::ReadValue(platform::ParseJson("\"1\""), read), platform::JsonError);
}

// Indices in the path count from zero: the value true is the third element of the second list,
// hence [1][2].
TEST(JsonHelpers, PathOfAFaultInNestedListsNamesEveryStep) {
  std::vector<std::vector<int32_t>> lists;
  EXPECT_THAT(
      [&] { platform::ReadValue(platform::ParseJson("[[1],[2,3,true]]"), lists); },
      testing::Throws<platform::JsonError>(testing::AllOf(
          testing::Field(&platform::JsonError::keyPath, "[1][2]"),
          testing::Property(&std::exception::what, testing::StrEq("[1][2]: expected an integer, found a boolean")))));
  // A failed read leaves the target as it was.
  lists = {{9}};
  // The first inner list is readable and the fault comes after it, so a reader that filled the
  // target as it went would leave {1} behind instead of {9}.
  EXPECT_THROW(platform::ReadValue(platform::ParseJson("[[1],\"x\"]"), lists), platform::JsonError);
  EXPECT_EQ(lists, (std::vector<std::vector<int32_t>>{{9}}));
}

TEST(JsonHelpers, StringsThatAreNotUtf8AreWrittenRepairedInsteadOfFailing) {
  // The byte FF cannot occur in UTF-8 and comes out as U+FFFD, the bytes EF BF BD. The literals
  // are split before the b because it would otherwise be read as another hex digit of the escape.
  const std::string written =
      platform::WriteJson(platform::Json(std::string("a\xFF"
                                                     "b")));
  EXPECT_EQ(written,
            "\"a\xEF\xBF\xBD"
            "b\"");
  EXPECT_NO_THROW(platform::ParseJson(written));
}

// Alternates arrays and objects, starting with an array, and closes them in reverse order.
// Nested(3) gives [{"k":[0]}].
std::string Nested(int depth, const std::string& inside = "") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += i % 2 == 0 ? "[" : "{\"k\":";
  text += inside.empty() ? "0" : inside;
  for (int i = depth - 1; i >= 0; --i) text += i % 2 == 0 ? "]" : "}";
  return text;
}

TEST(JsonHelpers, ValuesNestedDeeperThanTheLimitAreRejectedWhereTheyGoTooDeep) {
  const int limit = static_cast<int>(platform::MAX_JSON_DEPTH);
  EXPECT_NO_THROW(platform::ParseJson(Nested(limit)));
  // Brackets in strings are no nesting.
  EXPECT_NO_THROW(platform::ParseJson(Nested(limit, "\"" + std::string(500, '[') + "\"")));
  // Each position is that of the first bracket too many. In the first case 50 arrays of one
  // character and 50 object openings of five come before it, so it stands in column 301. In the
  // second, two spaces and 100 brackets put it in column 103. In the third, the outer array
  // already counts as one level, so the hundredth bracket after the 8 leading characters is at
  // fault, in column 108.
  const struct {
    std::string text;
    int line;
    int column;
  } cases[] = {
      {Nested(limit + 1), 1, 1 + (limit / 2) * 6},
      {"\n  " + std::string(200000, '['), 2, 3 + limit},
      {"[\"]\\\"[\"," + std::string(limit, '[') + std::string(limit, ']') + "]", 1, 9 + limit - 1},
  };
  for (const auto& c : cases) {
    // The trace is cut to 40 characters because one of the texts is over 200000 long.
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_THAT([&] { platform::ParseJson(c.text); },
                testing::Throws<platform::JsonError>(testing::AllOf(
                    testing::Field(&platform::JsonError::detail, "nested deeper than 100 arrays and objects"),
                    testing::Field(&platform::JsonError::line, c.line),
                    testing::Field(&platform::JsonError::column, c.column))));
  }
}

TEST(JsonHelpers, AHugeBadTokenIsQuotedAsAShortExcerpt) {
  const std::string huge(1000000, '7');
  const std::pair<std::string, const char*> cases[] = {
      {huge, "number overflow parsing '7777"},
      {"[-" + huge + "]", "number overflow parsing '-7777"},
      {"\"" + huge + "\x01\"", "control character U+0001"},
      {"{\"k\": \"" + huge, "missing closing quote"},
      {"[1." + huge + "e]", "invalid number"},
  };
  for (const auto& [text, what] : cases) {
    SCOPED_TRACE(what);
    // The message must hold an ellipsis (the bytes E2 80 A6) before the closing quote mark and
    // stay below 250 bytes, although each token is a million characters long.
    EXPECT_THAT([&] { platform::ParseJson(text); }, testing::ThrowsMessage<platform::JsonError>(testing::AllOf(
                                                        testing::HasSubstr(what), testing::HasSubstr("\xE2\x80\xA6'"),
                                                        testing::SizeIs(testing::Lt(250u)))));
  }
}

}  // namespace
