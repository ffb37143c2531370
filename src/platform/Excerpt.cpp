#include "platform/Excerpt.h"

namespace platform {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string Excerpt::Of(std::string_view text) {
  // Characters, not bytes, so that a message in any script is cut at the same length.
  std::size_t characters = 0;
  std::size_t cut = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!StartsCharacter(text[i])) continue;
    if (characters == MAX_CHARACTERS - 1) cut = i;
    if (++characters > MAX_CHARACTERS) return std::string(text.substr(0, cut)).append(kEllipsis);
  }
  return std::string(text);
}

std::string Excerpt::Quote(std::string_view text) { return "'" + Of(text) + "'"; }

}  // namespace platform
