// A huge or deeply nested bad value in a level text or a save: a short message that still says where it is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/LevelText.h"
#include "core/SaveText.h"

namespace {

using testing::HasSubstr;

struct Loader {
  const char* name;
  std::function<void(const std::string&)> parse;
};

// The error's message, line and column; the message says "accepted" when the text was taken.
struct Fault {
  std::string message = "accepted";
  int line = 0;
  int column = 0;
};

// Another type of exception is not caught here; it leaves the test body and fails the test.
template <class Error>
Fault Catch(const std::function<void(const std::string&)>& parse, const std::string& text) {
  Fault fault;
  try {
    parse(text);
  } catch (const Error& error) {
    // The message is copied into a string, as the pointer from what() is not valid once the
    // exception is gone.
    fault = {error.what(), error.line, error.column};
  }
  return fault;
}

TEST(LongBadValue, LoadersQuoteAShortExcerptAndNameTheLineAndColumn) {
  const std::string huge(2000000, '7');
  const std::string ellipsis = "\xE2\x80\xA6";
  const struct {
    std::string text;
    int line;
    // In the second case the opening quote is column 11, so the digits begin at 12 and the newline
    // follows at 12 + 2000000. In the nested case the outer object is the first level, so the
    // 100th bracket is the 101st, at column 14 + 100.
    int column;
    std::string fragment;
    bool quotes = true;  // the message quotes the bad token
  } cases[] = {
      {"{\"redGold\":\n " + huge + "}", 2, 2, "number overflow parsing '7777"},
      {"{\"title\": \"" + huge + "\n\"}", 1, 12 + 2000000, "control character U+000A"},
      {"{\"title\": \"" + huge, 1, 12 + 2000000, "missing closing quote"},
      {"{\"redGold\": -" + huge + "e}", 1, 13 + 2000000 + 2, "invalid number"},
      {"{\"tableData\": " + std::string(1000000, '['), 1, 14 + 100, "nested deeper than 100 arrays and objects", false},
  };
  const Loader loaders[] = {
      {"level text", [](const std::string& text) { LevelText::Parse(text); }},
      {"save file", [](const std::string& text) { VoGameData::SaveText::Parse(text); }},
  };
  for (const Loader& loader : loaders) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(loader.name) + ": " + c.fragment);
      // The error type is a template argument and must be fixed at compile time, so the loader's
      // name chooses between two calls.
      const Fault fault = loader.name == std::string("level text")
                              ? Catch<LevelTextError>(loader.parse, c.text)
                              : Catch<VoGameData::SaveFileError>(loader.parse, c.text);
      EXPECT_THAT(fault.message, HasSubstr(std::string(loader.name) + ", line " + std::to_string(c.line)));
      EXPECT_THAT(fault.message, HasSubstr(c.fragment));
      EXPECT_EQ(fault.line, c.line);
      EXPECT_EQ(fault.column, c.column);
      // Quoting the whole token would take two million characters. The failure output is cut short
      // for the same reason.
      EXPECT_LT(fault.message.size(), 250u) << fault.message.substr(0, 300);
      if (c.quotes) {
        // The ellipsis stands right before the closing quote, so the excerpt keeps the token's
        // beginning and drops its end.
        EXPECT_THAT(fault.message, HasSubstr(ellipsis + "'"));
      }
    }
  }
}

}  // namespace
