/*
 * Checks how a text is shortened and made printable: the cut to 60 characters, and the escaping of
 * control characters and invalid UTF-8, both run from tables of input and expected output.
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
  std::string fiftyNineAccents;
  for (int i = 0; i < 59; ++i) fiftyNineAccents += e;
  // 60 characters pass whole; from 61 on, 59 are kept and the ellipsis is the 60th. The last row
  // has 58 letters and three accents, 61 characters in 64 bytes, so one accent survives before the
  // ellipsis.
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
    // Keeps the text of 100 million digits out of the trace.
    SCOPED_TRACE(text.substr(0, 80));
    EXPECT_EQ(Excerpt::Of(text), excerpt);
    EXPECT_EQ(Excerpt::Quote(text), "'" + excerpt + "'");
  }
}

TEST(Excerpt, ControlCharactersAndBrokenUtf8AreEscaped) {
  using namespace std::string_literals;
  std::string fourteenNuls;
  for (int i = 0; i < 14; ++i) fourteenNuls += "\\x00";
  // The suffix s keeps zero bytes inside the text. The escape of a zero byte shows as 4
  // characters: 15 make exactly 60 and fit, while 16 would make 64, so 14 are kept (56) and the
  // ellipsis follows, since a fifteenth would leave it no room.
  const struct {
    std::string text;
    std::string excerpt;
  } cases[] = {
      {"a\0b"s, "a\\x00b"},
      {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {"tab\tline\nreturn\r\x7f", "tab\\tline\\nreturn\\r\\x7f"},
      {R"(back\slash "\u0041")", R"(back\slash "\u0041")"},  // quoted JSON reads as written
      {"\xff\xfe", "\\xff\\xfe"},
      {"cut \xc3", "cut \\xc3"},
      {"\xc0\x80", "\\xc0\\x80"},                    // overlong
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
      {"\xc2\x9b"
       "2J",
       "\\u009b2J"},                                                                     // a C1 control
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},  // é€😀 as they are
      // An escape counts as the characters it shows and is never split.
      {std::string(15, '\0'), fourteenNuls + "\\x00"},
      {std::string(16, '\0'), fourteenNuls + "\xE2\x80\xA6"},
  };
  for (const auto& [text, excerpt] : cases) {
    SCOPED_TRACE(excerpt);
    EXPECT_EQ(Excerpt::Of(text), excerpt);
  }
}

}  // namespace
}  // namespace platform
