// The font is cut to the glyph list at build time: every character the game can show must be on the list, and
// the cut font must hold a glyph for every character on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "render/FontAtlas.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are stored, and a file that cannot be opened reads as empty
// text.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Three bytes are the longest form needed, since the caller passes four hex digits at most. U+00D7
// takes the middle branch: 0xD7 >> 6 is 3 and gives 0xC3, and the low six bits, 0x17, give 0x97.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The bytes of every string and character literal of a C++ source, escapes resolved; comments are left out.
std::vector<std::string> Literals(const std::string& source) {
  std::vector<std::string> literals;
  std::size_t i = 0;
  // Looking past the end yields a null character, so the checks of the next character need no
  // bounds of their own.
  const auto at = [&](std::size_t k) { return k < source.size() ? source[k] : '\0'; };
  while (i < source.size()) {
    const char c = source[i];
    // Comments are recognised before quotes, so that an apostrophe in one opens no literal. The
    // index stops on the newline, which the last branch steps over.
    if (c == '/' && at(i + 1) == '/') {
      i = source.find('\n', i);
      if (i == std::string::npos) break;
    } else if (c == '/' && at(i + 1) == '*') {
      i = source.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
    } else if (c == 'R' && at(i + 1) == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(source[i - 1])))) {
      // The text between the quote and the parenthesis is the delimiter that must come back at the
      // end, so quotes inside do not close the literal. Backslashes are kept as they stand.
      const std::size_t open = source.find('(', i + 2);
      const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = source.find(close, open);
      literals.push_back(source.substr(open + 1, end - open - 1));
      i = end + close.size();
    } else if (c == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(source[i - 1])) &&
               std::isxdigit(static_cast<unsigned char>(at(i + 1)))) {
      // Taken for an opening quote, the mark in 1'000 would swallow the source up to the next
      // apostrophe.
      ++i;  // a digit separator
    } else if (c == '"' || c == '\'') {
      std::string literal;
      for (++i; i < source.size() && source[i] != c; ++i) {
        if (source[i] != '\\') {
          literal += source[i];
          continue;
        }
        const char kind = at(++i);
        const auto hex = [&](std::size_t digits) {
          const auto value = static_cast<char32_t>(std::stoul(source.substr(i + 1, digits), nullptr, 16));
          i += digits;
          return value;
        };
        if (kind == 'u') {
          AppendUtf8(hex(4), literal);
        } else if (kind == 'x') {
          literal += static_cast<char>(hex(2));
        } else {
          // An escape that is not in the map stands for itself, as the quotes and the backslash
          // do.
          static const std::map<char, char> kSimple{{'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'0', '\0'}};
          literal += kSimple.count(kind) ? kSimple.at(kind) : kind;
        }
      }
      ++i;
      literals.push_back(std::move(literal));
    } else {
      ++i;
    }
  }
  return literals;
}

// Walks nested arrays and objects to the bottom. Keys are collected as well as values; numbers,
// booleans and nulls add nothing.
void JsonStrings(const platform::Json& json, std::vector<std::string>& out) {
  if (json.is_string()) out.push_back(json.get<std::string>());
  if (json.is_array())
    for (const auto& item : json) JsonStrings(item, out);
  if (json.is_object())
    for (const auto& [key, value] : json.items()) {
      out.push_back(key);
      JsonStrings(value, out);
    }
}

// UTF-8 decoded; anything malformed fails the test as a character no font holds.
std::vector<char32_t> Characters(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte tell the length. For E2 80 A6 it is 3: the lead gives 2, and
    // two shifts by six bits with 0x00 and 0x26 make 0x2026.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (int k = 1; k < length && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(length == 1 && lead >= 0x80 ? 0xFFFD : c);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

TEST(FontGlyphs, ReadsTheLiteralsOfASourceWithTheirEscapesAndWithoutItsComments) {
  const std::string source =
      "// a comment \xC2\xB7 here\nconst char* a = \"x\\u00d7\\\"y\";\n/* \xE2\x86\x92 */ char b = '\\'';\n"
      "int c = 1'000; auto d = R\"(raw \"quoted\")\"; std::string e = \"\\xE2\\x80\\xA6\";";
  EXPECT_EQ(Literals(source), (std::vector<std::string>{"x\xC3\x97\"y", "'", "raw \"quoted\"", "\xE2\x80\xA6"}));
}

TEST(FontGlyphs, EveryCharacterTheSourcesAndAssetsHoldIsOnTheListAndInTheCutFont) {
  // The binary search below relies on this list being in ascending order.
  const std::vector<char32_t> listed = render::FontAtlas::Codepoints();
  const render::FontAtlas font(ELVENGUARD_FONT);
  for (const char32_t c : listed) EXPECT_TRUE(font.HasGlyph(c)) << "U+" << std::hex << static_cast<unsigned>(c);

  const fs::path root(ELVENGUARD_SOURCE_DIR);
  std::map<char32_t, std::string> missing;  // each character with the first file that holds it
  // Control characters are passed over, as a line break in a text needs no glyph.
  const auto check = [&](const std::vector<std::string>& texts, const fs::path& file) {
    for (const std::string& text : texts)
      for (const char32_t c : Characters(text))
        if (c >= 0x20 && c != 0x7F && !std::binary_search(listed.begin(), listed.end(), c))
          missing.emplace(c, fs::relative(file, root).string());
  };
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    check(Literals(ReadFile(entry.path())), entry.path());
    ++files;
  }
  for (const auto& entry : fs::recursive_directory_iterator(root / "assets")) {
    if (entry.path().extension() != ".json") continue;
    std::vector<std::string> strings;
    JsonStrings(platform::Json::parse(ReadFile(entry.path())), strings);
    check(strings, entry.path());
    ++files;
  }
  // With hardly any files read, nothing would be found missing and the test would pass without
  // having checked much.
  EXPECT_GT(files, 100) << "the sources were not found under " << root;
  for (const auto& [c, file] : missing)
    ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << " in " << file << " is not in the font's list";
}

}  // namespace
