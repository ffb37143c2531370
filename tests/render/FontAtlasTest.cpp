#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/FontAtlas.h"

namespace {

class FontAtlasTest : public ::testing::Test {
 protected:
  static const render::FontAtlas& Font() {
    static const render::FontAtlas font(ELVENGUARD_FONT);
    return font;
  }

  // The laid-out glyphs grouped into lines by their baselines, top line first: the number of glyphs per line and
  // the horizontal middle of each line.
  static std::vector<std::pair<int, float>> Lines(const std::vector<render::FontAtlas::Quad>& quads) {
    std::vector<std::pair<float, std::vector<platform::Rect>>> rows;
    for (const auto& quad : quads) {
      const float middle = quad.place.y + quad.place.height * 0.5f;
      auto row =
          std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return std::abs(r.first - middle) < 15.0f; });
      if (row == rows.end()) row = rows.insert(rows.end(), {middle, {}});
      row->second.push_back(quad.place);
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::pair<int, float>> lines;
    for (const auto& [middle, places] : rows) {
      float left = places.front().x, right = left;
      for (const auto& place : places) {
        left = std::min(left, place.x);
        right = std::max(right, place.x + place.width);
      }
      lines.emplace_back(static_cast<int>(places.size()), (left + right) * 0.5f);
    }
    return lines;
  }
};

// Words that would overflow the rectangle go to the next line; a line break always starts one; each line is
// centred, and spaces take no quad.
TEST_F(FontAtlasTest, BreaksLinesToFitAndCentresThem) {
  const float wide = Font().LineWidth("Not enough gold", 40.0f);
  std::vector<render::FontAtlas::Quad> quads;
  Font().Layout("Not enough gold\nfor it", 40.0f, {100.0f, 0.0f, wide + 1.0f, 400.0f}, quads);
  auto lines = Lines(quads);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, 13);
  EXPECT_EQ(lines[1].first, 5);
  EXPECT_NEAR(lines[0].second, 100.0f + (wide + 1.0f) / 2.0f, 3.0f);
  EXPECT_NEAR(lines[1].second, 100.0f + (wide + 1.0f) / 2.0f, 3.0f);

  quads.clear();
  Font().Layout("Not enough gold", 40.0f, {100.0f, 0.0f, wide - 1.0f, 400.0f}, quads);
  lines = Lines(quads);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, 9);
  EXPECT_EQ(lines[1].first, 4);
}

// The block of lines sits in the vertical middle of the rectangle, and the size scales everything.
TEST_F(FontAtlasTest, CentresTheBlockAndScalesWithTheSize) {
  std::vector<float> heights;
  for (float size : {20.0f, 80.0f}) {
    std::vector<render::FontAtlas::Quad> quads;
    Font().Layout("HH", size, {0.0f, 100.0f, 1000.0f, 600.0f}, quads);
    ASSERT_EQ(quads.size(), 2u);
    const platform::Rect h = quads[0].place;
    // A capital stands about in the middle of its line.
    EXPECT_NEAR(h.y + h.height / 2.0f, 400.0f, 0.06f * size + 1.0f) << size;
    EXPECT_NEAR(quads[1].place.x - quads[0].place.x, Font().LineWidth("H", size), 0.5f) << size;
    heights.push_back(h.height);
  }
  EXPECT_NEAR(heights[1] / heights[0], 4.0f, 0.01f);
}

}  // namespace
