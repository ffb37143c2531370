// One font's glyphs baked at start into a signed-distance atlas, which stays sharp at every text size, and the
// layout of texts in rectangles: lines broken at spaces where they would overflow, each line centred, the block
// centred vertically.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Rect.h"

namespace render {

class FontAtlas {
 public:
  // The size, in pixels per em, at which glyphs are baked.
  static constexpr float BAKE_SIZE = 32.0f;
  // Distance the atlas records on each side of a glyph's outline, in baked pixels.
  static constexpr int SPREAD = 4;
  // The texel value on an outline; it grows by ON_EDGE / SPREAD per baked pixel inwards.
  static constexpr unsigned char ON_EDGE = 128;

  struct Quad {
    platform::Rect place;          // in the text's units, y up
    glm::vec2 uvBottomLeft{0.0f};  // texture coordinates of the place's corners
    glm::vec2 uvTopRight{0.0f};
  };

  // The characters the atlas bakes, ascending; the font file needs a glyph for each.
  static std::vector<char32_t> Codepoints();
  // Whether the font file maps the character to a glyph of its own.
  bool HasGlyph(char32_t codepoint) const;

  // Reads a TrueType file; throws RenderError naming it when it cannot be read or is no font.
  explicit FontAtlas(const std::string& fontPath);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  // One byte per texel, rows in the order of the texture's second coordinate.
  const std::vector<std::uint8_t>& Texels() const { return texels; }

  // `text` is UTF-8; characters without a glyph show as '?'. Appends one quad per visible glyph.
  void Layout(std::string_view text, float fontSize, const platform::Rect& rect, std::vector<Quad>& out) const;
  // The width of one line of text at the size, without breaking it.
  float LineWidth(std::string_view text, float fontSize) const;

 private:
  struct Glyph {
    char32_t codepoint = 0;
    int index = 0;           // in the font
    float advance = 0;       // baked pixels
    glm::vec2 offset{0.0f};  // of the bitmap's top left from the pen, baked pixels, y down
    glm::vec2 size{0.0f};
    glm::vec2 uvTopLeft{0.0f};
    glm::vec2 uvBottomRight{0.0f};
  };
  struct Font;

  const Glyph& Find(char32_t codepoint) const;
  float Kerning(const Glyph& left, const Glyph& right) const;  // baked pixels
  std::vector<std::u32string> BreakLines(std::string_view text, float fontSize, float maxWidth) const;
  float Width(const std::u32string& line) const;  // baked pixels

  std::unique_ptr<Font> font;
  std::vector<Glyph> glyphs;  // sorted by codepoint
  std::size_t fallback = 0;
  float ascent = 0;  // baked pixels
  float lineHeight = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> texels;
};

}  // namespace render
