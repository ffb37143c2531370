/*
 * Checks that texts over sixty characters are cut to fifty-nine and an ellipsis, and that quoting
 * puts the same excerpt between single quotes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Excerpt.h"

namespace platform {
namespace {

TEST(Excerpt, LongTextsAreCutToSixtyCharactersEndingInAnEllipsis) {
  const std::string e = "\xC3\xA9";  // é, two bytes
  const std::string ellipsis = "\xE2\x80\xA6";
  std::string sixtyAccents;
  for (int i = 0; i < 60; ++i) sixtyAccents += e;
  // Fifty-nine accents and the ellipsis make sixty characters again, though they take 118 and 3
  // bytes.
  std::string fiftyNineAccents;
  for (int i = 0; i < 59; ++i) fiftyNineAccents += e;
  const struct {
    std::string text;
    std::string excerpt;
  } cases[] = {
      {"", ""},
      {"short", "short"},
      {std::string(60, 'a'), std::string(60, 'a')},
      {std::string(61, 'a'), std::string(59, 'a') + ellipsis},
      {std::string(100000000, '9'), std::string(59, '9') + ellipsis},
      // Counted in characters, and a character is never split.
      {sixtyAccents, sixtyAccents},
      {sixtyAccents + "x", fiftyNineAccents + ellipsis},
      {std::string(58, 'a') + e + e + e, std::string(58, 'a') + e + ellipsis},
  };
  for (const auto& [text, excerpt] : cases) {
    // The trace is cut as well, or a failure on the text of 100 million digits would print it
    // whole.
    SCOPED_TRACE(text.substr(0, 80));
    EXPECT_EQ(Excerpt::Of(text), excerpt);
    EXPECT_EQ(Excerpt::Quote(text), "'" + excerpt + "'");
  }
}

}  // namespace
}  // namespace platform
