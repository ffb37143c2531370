// Quotes a piece of input in an error message, cut short so that a huge bad value cannot flood the message, and with
// the bytes a terminal would act on or could not show escaped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class Excerpt {
 public:
  Excerpt() = delete;

  // Longer texts keep their first characters and end in an ellipsis, within this many characters in all.
  static constexpr std::size_t MAX_CHARACTERS = 60;

  // The text as it is when short enough, else its beginning and "…"; never splits a UTF-8 character or an escape.
  // Control characters are escaped (\n, \r, \t, \x00 to \x1f, \x7f, \u0080 to \u009f), and so is each byte of what
  // is not well-formed UTF-8 (\xff); a backslash stays as it is, so that quoted JSON reads as written.
  static std::string Of(std::string_view text);
  // Of(text) in single quotes, the way messages quote what they were given.
  static std::string Quote(std::string_view text);
};

}  // namespace platform
