/*
 * Bakes a font's glyphs into one signed-distance texture and lays out text as textured quads. The
 * constructor loads the font, packs the glyphs in rows and records their metrics and texture
 * coordinates. Layout then decodes UTF-8, breaks it into lines and places each glyph through the
 * same look-up and kerning that measure the lines. Metrics stay in baked pixels, and a text's size
 * enters only as the factor fontSize / BAKE_SIZE.
 */
#include "render/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "platform/FileError.h"
#include "platform/Files.h"
#include "render/RenderError.h"

namespace render {

struct FontAtlas::Font {
  // The font info points into these bytes instead of copying them, so they must stay unchanged as
  // long as it is used.
  std::string bytes;
  stbtt_fontinfo info{};
  float scale = 0;  // font units to baked pixels
};

namespace {

constexpr int kAtlasWidth = 512;
constexpr int kGap = 1;

}  // namespace

// Baking takes most of the start-up, so no more than the list (FontGlyphs.txt), which the font is cut to as well.
std::vector<char32_t> FontAtlas::Codepoints() {
  static constexpr char32_t kRanges[][2] = {
#include "render/FontGlyphs.inc"
  };
  std::vector<char32_t> all;
  for (const auto& [first, last] : kRanges)
    for (char32_t c = first; c <= last; ++c) all.push_back(c);
  // The look-up searches them in ascending order.
  std::sort(all.begin(), all.end());
  // Overlapping ranges would otherwise bake the same character twice; unique removes only
  // neighbours, hence the sort before it.
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

namespace {

// Malformed bytes read as U+FFFD, which then shows as the fallback glyph.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte such as 0x82 matches no case and gets 0.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    char32_t codepoint = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 233, U+00E9.
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    out.push_back(valid ? codepoint : 0xFFFD);
    // After a malformed sequence only one byte is skipped, so a valid character right behind it is
    // still read. A text ending in the cut-off E2 82 yields two U+FFFD.
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

}  // namespace

FontAtlas::FontAtlas(const std::string& fontPath) : font(std::make_unique<Font>()) {
  try {
    font->bytes = platform::Files::ReadAllText(fontPath);
  } catch (const platform::FileError& error) {
    throw RenderError(std::string("cannot read the font: ") + error.what());
  }
  const auto* data = reinterpret_cast<const unsigned char*>(font->bytes.data());
  const int start = stbtt_GetFontOffsetForIndex(data, 0);
  if (start < 0 || !stbtt_InitFont(&font->info, data, start)) throw RenderError(fontPath + " is no TrueType font");
  font->scale = stbtt_ScaleForMappingEmToPixels(&font->info, BAKE_SIZE);
  int fontAscent = 0, fontDescent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&font->info, &fontAscent, &fontDescent, &lineGap);
  ascent = static_cast<float>(fontAscent) * font->scale;
  // The descent is negative below the baseline, so subtracting it adds to the height.
  lineHeight = static_cast<float>(fontAscent - fontDescent + lineGap) * font->scale;

  // Rows of glyphs, left to right, a new row when one is full.
  struct Bitmap {
    unsigned char* pixels;
    int width, height;
  };
  // Bitmaps, places and glyphs grow together and share one index, because the texels can be copied
  // only once the atlas height is known.
  std::vector<Bitmap> bitmaps;
  std::vector<glm::ivec2> places;
  int x = 0, y = 0, rowHeight = 0;
  for (char32_t codepoint : Codepoints()) {
    const int index = stbtt_FindGlyphIndex(&font->info, static_cast<int>(codepoint));
    // Index 0 is the font's missing-glyph shape. Such characters are left out so that Find falls
    // back to '?', which itself is kept in any case.
    if (index == 0 && codepoint != '?') continue;
    Glyph glyph;
    glyph.codepoint = codepoint;
    glyph.index = index;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font->info, index, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * font->scale;
    // A glyph without an outline, such as a space, returns null pixels and leaves these at zero;
    // it is still stored for its advance.
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* pixels = stbtt_GetGlyphSDF(&font->info, font->scale, index, SPREAD, ON_EDGE,
                                              static_cast<float>(ON_EDGE) / SPREAD, &w, &h, &xoff, &yoff);
    // At x = 500 a glyph 20 wide would end at 520, past 512, so it starts a new row below the
    // tallest glyph of the current one.
    if (x + w > kAtlasWidth) {
      x = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    glyph.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    bitmaps.push_back({pixels, w, h});
    places.push_back({x, y});
    glyphs.push_back(glyph);
    x += w + kGap;
    rowHeight = std::max(rowHeight, h);
  }
  width = kAtlasWidth;
  // The height doubles until the last row fits: rows ending at 240 give 256.
  height = 1;
  while (height < y + rowHeight) height *= 2;
  texels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  // Texel rows run from the top, and texture coordinates count rows the same way.
  const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Bitmap& bitmap = bitmaps[i];
    for (int row = 0; row < bitmap.height; ++row)
      std::copy_n(bitmap.pixels + row * bitmap.width, bitmap.width,
                  texels.begin() + (places[i].y + row) * width + places[i].x);
    // The bitmap belongs to stb_truetype and may be freed only after its rows are copied.
    stbtt_FreeSDF(bitmap.pixels, nullptr);
    glyphs[i].uvTopLeft = glm::vec2(places[i]) / size;
    glyphs[i].uvBottomRight = glm::vec2(places[i] + glm::ivec2(bitmap.width, bitmap.height)) / size;
  }
  const auto question = std::find_if(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return g.codepoint == '?'; });
  // The code point list has to contain '?', or this index would point past the last glyph.
  fallback = static_cast<std::size_t>(question - glyphs.begin());
}

// Defined here because the unique_ptr needs the complete Font type to delete it.
FontAtlas::~FontAtlas() = default;

bool FontAtlas::HasGlyph(char32_t codepoint) const {
  // Asks the font file, not the atlas: a character outside the baked list can be true here and
  // still show as '?'.
  return stbtt_FindGlyphIndex(&font->info, static_cast<int>(codepoint)) != 0;
}

const FontAtlas::Glyph& FontAtlas::Find(char32_t codepoint) const {
  // The binary search relies on the glyphs having been appended in the ascending order of
  // Codepoints.
  const auto found = std::lower_bound(glyphs.begin(), glyphs.end(), codepoint,
                                      [](const Glyph& glyph, char32_t c) { return glyph.codepoint < c; });
  return found != glyphs.end() && found->codepoint == codepoint ? *found : glyphs[fallback];
}

float FontAtlas::Kerning(const Glyph& left, const Glyph& right) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&font->info, left.index, right.index)) * font->scale;
}

float FontAtlas::Width(const std::u32string& line) const {
  float total = 0.0f;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Glyph& glyph = Find(line[i]);
    // Kerning applies between neighbours only, so the last glyph adds just its advance.
    total += glyph.advance + (i + 1 < line.size() ? Kerning(glyph, Find(line[i + 1])) : 0.0f);
  }
  return total;
}

float FontAtlas::LineWidth(std::string_view text, float fontSize) const {
  return Width(DecodeUtf8(text)) * fontSize / BAKE_SIZE;
}

std::vector<std::u32string> FontAtlas::BreakLines(std::string_view text, float fontSize, float maxWidth) const {
  // The limit is converted to baked pixels once: 100 units at size 16 allow 200. The lower bound
  // on the size avoids a division by zero.
  const float limit = maxWidth * BAKE_SIZE / std::max(fontSize, 1e-6f);
  std::vector<std::u32string> lines;
  std::u32string line;
  std::u32string word;
  // A word goes to the next line when the line would overflow with it; a word wider than the rectangle keeps a
  // line of its own and overflows.
  auto endWord = [&] {
    const std::u32string joined = line.empty() ? word : line + U' ' + word;
    if (!line.empty() && Width(joined) > limit) {
      lines.push_back(line);
      line = word;
    } else {
      line = joined;
    }
    word.clear();
  };
  for (char32_t c : DecodeUtf8(text)) {
    // A line feed first ends the pending word, then closes the line, so two in a row leave an
    // empty line between.
    if (c == U' ' || c == U'\n') endWord();
    if (c == U'\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != U' ') {
      word.push_back(c);
    }
  }
  // The last word has no separator behind it. Even an empty text yields one empty line.
  endWord();
  lines.push_back(line);
  return lines;
}

void FontAtlas::Layout(std::string_view text, float fontSize, const platform::Rect& rect,
                       std::vector<Quad>& out) const {
  const float scale = fontSize / BAKE_SIZE;
  const std::vector<std::u32string> lines = BreakLines(text, fontSize, rect.width);
  // In a rectangle at y = 0, 100 high, two lines with a step of 20 and a scaled ascent of 15 get
  // baselines at 50 + 20 - 15 = 55 and 35.
  const float step = lineHeight * scale;
  // Centred as a block: the first baseline lies one ascent below the block's top.
  float baseline = rect.y + rect.height * 0.5f + step * static_cast<float>(lines.size()) * 0.5f - ascent * scale;
  for (const std::u32string& line : lines) {
    float pen = rect.x + (rect.width - Width(line) * scale) * 0.5f;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Glyph& glyph = Find(line[i]);
      if (glyph.size.x > 0.0f && line[i] != U' ') {
        const float left = pen + glyph.offset.x * scale;
        // The offset counts downwards, so -20 at scale 0.5 puts the top 10 above the baseline.
        const float top = baseline - glyph.offset.y * scale;
        // The place has y up but the bitmap's rows run down, so the bottom corner takes the larger
        // second coordinate.
        out.push_back({{left, top - glyph.size.y * scale, glyph.size.x * scale, glyph.size.y * scale},
                       {glyph.uvTopLeft.x, glyph.uvBottomRight.y},
                       {glyph.uvBottomRight.x, glyph.uvTopLeft.y}});
      }
      // The pen moves by the same sums as Width, which keeps the line centred.
      pen += (glyph.advance + (i + 1 < line.size() ? Kerning(glyph, Find(line[i + 1])) : 0.0f)) * scale;
    }
    baseline -= step;
  }
}

}  // namespace render
