/*
 * Checks the two steps that place a board among the screen's controls: finding the free area, and
 * fitting the lens so that the board fills it. The first test compares rectangles for a table of
 * layouts. The second projects the board's corner directions through the returned frame and
 * measures where they land, so it checks the scale and shift by their effect on the screen.
 */
#include "screens/BoardFraming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

namespace {

using platform::Rect;

std::string Describe(const Rect& rect) {
  return "[" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " + std::to_string(rect.width) + ", " +
         std::to_string(rect.height) + "]";
}

TEST(BoardFraming, TheFreeAreaIsTheRoomAmongTheControlsThatHoldsTheLargestBoard) {
  struct Case {
    const char* what;
    std::vector<Rect> controls;
    glm::vec2 shape;
    Rect expected;
  };
  const Rect screen{0, 0, 1000, 500};
  // Rectangles are x, y, width, height with y upwards. With the 500 by 200 block, a 2:1 board fits
  // the band above at 600 by 300 but the room beside it at just 500 by 250, so the band wins. A
  // 1:2 board gets 150 by 300 above and 250 by 500 beside, so the choice flips.
  const Case cases[] = {
      {"nothing on the screen", {}, {1, 1}, screen},
      {"between two columns", {{0, 0, 300, 500}, {700, 0, 300, 500}}, {1, 1}, {300, 0, 400, 500}},
      {"between two columns, under a read-out at the top",
       {{0, 0, 300, 500}, {700, 0, 300, 500}, {400, 450, 200, 50}},
       {1, 1},
       {300, 0, 400, 450}},
      {"a wide board takes the band over a block", {{0, 0, 500, 200}}, {2, 1}, {0, 200, 1000, 300}},
      {"a tall board takes the room beside it", {{0, 0, 500, 200}}, {1, 2}, {500, 0, 500, 500}},
      // A control above the screen adds edges that cut the room without narrowing the board it holds.
      {"of two rooms holding the same board, the larger", {{400, 500, 200, 50}}, {1, 1}, screen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rect found = BoardFraming::FreeArea(screen, c.controls, c.shape);
    EXPECT_EQ(found, c.expected) << Describe(found);
  }
}

// A board seen as a box of directions lands centred in the free area, filling it across or up, and a narrower zoom
// scales it about that centre.
TEST(BoardFraming, TheFitCentresTheBoardInTheFreeAreaAndFillsItOneWay) {
  const glm::vec2 screen(1920, 1080);
  const Rect free{540, 0, 840, 900};
  // The box around these runs from (-0.4, -0.5) to (0.4, 0.1), 0.8 by 0.6. The free area is 840 by
  // 900 with its centre at (960, 450), so the width is the tighter side: filling all 840 across
  // would take 630 of the 900 up.
  const std::vector<glm::vec2> directions = {{-0.4f, -0.5f}, {0.4f, -0.5f}, {-0.3f, 0.1f}, {0.3f, 0.1f}};
  // Turns a direction into pixels as the lens would: divided by the scaled half-angle tangent,
  // shifted in the -1 to 1 range, then stretched to the screen.
  const auto project = [&](const platform::Camera::Frame& frame, float fieldOfView, glm::vec2 direction) {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f) * frame.scale;
    const glm::vec2 ndc = direction / glm::vec2(tanHalf * screen.x / screen.y, tanHalf) + frame.shift;
    return (ndc + 1.0f) * 0.5f * screen;
  };
  for (float zoom : {60.0f, 30.0f}) {
    SCOPED_TRACE(zoom);
    const platform::Camera::Frame frame = BoardFraming::Fit(directions, screen, free, zoom, 60.0f);
    const glm::vec2 low = project(frame, zoom, {-0.4f, -0.5f});
    const glm::vec2 high = project(frame, zoom, {0.4f, 0.1f});
    EXPECT_NEAR((low.x + high.x) * 0.5f, 960.0f, 0.01f);
    EXPECT_NEAR((low.y + high.y) * 0.5f, 450.0f, 0.01f);
    const float across = (high.x - low.x) / free.width, up = (high.y - low.y) / free.height;
    // The expected enlargement against the 60 degree lens: 1 at a zoom of 60, and tan 30 / tan 15,
    // about 2.15, at 30.
    const float zoomed = std::tan(glm::radians(30.0f)) / std::tan(glm::radians(zoom * 0.5f));
    EXPECT_NEAR(std::max(across, up), BoardFraming::FILL * zoomed, 1e-4f);
  }
  EXPECT_EQ(BoardFraming::Fit({}, screen, free, 60.0f, 60.0f).scale, 1.0f) << "no board, a plain lens";
}

}  // namespace
