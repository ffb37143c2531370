#include "platform/Excerpt.h"

#include <cstdio>

namespace platform {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

bool Continues(std::string_view text, std::size_t at, unsigned char lowest = 0x80, unsigned char highest = 0xBF) {
  if (at >= text.size()) return false;
  const auto byte = static_cast<unsigned char>(text[at]);
  return byte >= lowest && byte <= highest;
}

// The bytes of the well-formed UTF-8 character at `at`, or 0 when none starts there.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return Continues(text, at + 1) ? 2 : 0;
  // The second byte's range leaves out overlong forms, the surrogates and what lies beyond U+10FFFF.
  unsigned char lowest = 0x80, highest = 0xBF;
  if (lead == 0xE0) lowest = 0xA0;
  if (lead == 0xED) highest = 0x9F;
  if (lead == 0xF0) lowest = 0x90;
  if (lead == 0xF4) highest = 0x8F;
  if (lead >= 0xE0 && lead <= 0xEF) return Continues(text, at + 1, lowest, highest) && Continues(text, at + 2) ? 3 : 0;
  if (lead >= 0xF0 && lead <= 0xF4)
    return Continues(text, at + 1, lowest, highest) && Continues(text, at + 2) && Continues(text, at + 3) ? 4 : 0;
  return 0;
}

std::string Hex(const char* format, unsigned value) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, format, value);
  return escaped;
}

// How the character (or lone byte) of `length` bytes at `at` is shown: as it is, or escaped when a terminal would
// act on it or could not show it.
std::string Shown(std::string_view text, std::size_t at, std::size_t length) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (length == 0) return Hex("\\x%02x", byte);
  if (length == 1) {
    switch (byte) {
      case '\n':
        return "\\n";
      case '\r':
        return "\\r";
      case '\t':
        return "\\t";
      default:
        return byte < 0x20 || byte == 0x7F ? Hex("\\x%02x", byte) : std::string(1, text[at]);
    }
  }
  // The C1 controls, U+0080 to U+009F, which some terminals take as the start of an escape sequence.
  const auto second = static_cast<unsigned char>(text[at + 1]);
  if (length == 2 && byte == 0xC2 && second < 0xA0) return Hex("\\u%04x", second);
  return std::string(text.substr(at, length));
}

}  // namespace

std::string Excerpt::Of(std::string_view text) {
  // Characters, not bytes, so that a message in any script is cut at the same length; an escape counts as many as
  // it shows.
  std::string shown;
  std::size_t characters = 0;
  std::size_t cut = 0;  // the length of `shown` that leaves room for the ellipsis
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    const std::string piece = Shown(text, at, length);
    at += length ? length : 1;
    const std::size_t width = piece[0] == '\\' ? piece.size() : 1;
    characters += width;
    if (characters > MAX_CHARACTERS) return shown.substr(0, cut).append(kEllipsis);
    shown += piece;
    if (characters <= MAX_CHARACTERS - 1) cut = shown.size();
  }
  return shown;
}

std::string Excerpt::Quote(std::string_view text) { return "'" + Of(text) + "'"; }

}  // namespace platform
