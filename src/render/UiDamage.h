// Where one frame's interface differs from the last one's: the quads are compared in drawing order, and the screen
// rectangles that a quad of either frame covers where the two differ are gathered into a few. Outside them the two
// frames lay the same quads in the same order, so their pictures agree there.
#pragma once

#include <cstddef>
#include <vector>

#include "render/UiQuads.h"

namespace render {

// Whole pixels from (x0, y0) up to (x1, y1) exclusive, from the bottom left.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  long Area() const { return x1 > x0 && y1 > y0 ? static_cast<long>(x1 - x0) * (y1 - y0) : 0; }
  bool Empty() const { return Area() == 0; }
  bool Overlaps(const PixelRect& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
  PixelRect Union(const PixelRect& other) const;
  PixelRect Within(int width, int height) const;
  bool operator==(const PixelRect&) const = default;
};

class UiDamage {
 public:
  // More rectangles than this are merged, the pairs that grow least first: each costs a draw of its own.
  static constexpr std::size_t MOST_RECTANGLES = 6;

  // The pixels quad `quad` of `quads` may touch, within a screen of width x height.
  static PixelRect Bounds(const UiQuads& quads, std::size_t quad, int width, int height);
  // The rectangles to draw anew so that a picture of `before` becomes one of `after`, none overlapping another.
  static std::vector<PixelRect> Between(const UiQuads& before, const UiQuads& after, int width, int height);
  // Adds `rect` to `rects`, merging what overlaps and keeping at most MOST_RECTANGLES.
  static void Add(std::vector<PixelRect>& rects, const PixelRect& rect);
  // Takes `hole` out of `rects`: each one it overlaps is cut into the up to four rectangles around it.
  static void Subtract(std::vector<PixelRect>& rects, const PixelRect& hole);
};

}  // namespace render
