// The shared JSON helpers where the record loaders do not reach them: floats and nested lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Json.h"

namespace {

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
    EXPECT_EQ(read, c.value);
  }
  float read = 0.0f;
  platform::ReadValue(platform::ParseJson("7"), read);
  EXPECT_EQ(read, 7.0f);
  EXPECT_THROW(platform::ReadValue(platform::ParseJson("1e39"), read), platform::JsonError);
  EXPECT_THROW(platform::ReadValue(platform::ParseJson("\"1\""), read), platform::JsonError);
}

TEST(JsonHelpers, PathOfAFaultInNestedListsNamesEveryStep) {
  std::vector<std::vector<int32_t>> lists;
  try {
    platform::ReadValue(platform::ParseJson("[[1],[2,3,true]]"), lists);
    ADD_FAILURE() << "accepted";
  } catch (const platform::JsonError& error) {
    EXPECT_EQ(error.keyPath, "[1][2]");
    EXPECT_STREQ(error.what(), "[1][2]: expected an integer, found a boolean");
  }
  // A failed read leaves the target as it was.
  lists = {{9}};
  EXPECT_THROW(platform::ReadValue(platform::ParseJson("[[1],\"x\"]"), lists), platform::JsonError);
  EXPECT_EQ(lists, (std::vector<std::vector<int32_t>>{{9}}));
}

TEST(JsonHelpers, StringsThatAreNotUtf8AreWrittenRepairedInsteadOfFailing) {
  const std::string written =
      platform::WriteJson(platform::Json(std::string("a\xFF"
                                                     "b")));
  EXPECT_EQ(written,
            "\"a\xEF\xBF\xBD"
            "b\"");
  EXPECT_NO_THROW(platform::ParseJson(written));
}

}  // namespace
