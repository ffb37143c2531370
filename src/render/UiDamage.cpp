/*
 * Finds the pixels to redraw by matching two quad lists from both ends and turning the unmatched
 * middle into screen rectangles. Between gives each quad its own paint and texture, takes the
 * bounds of the quads that differ and passes them through Add, which keeps the list disjoint and
 * short. Subtract cuts an area out of such a list and leaves the pieces disjoint too. No state is
 * kept between calls; Add and Subtract change the caller's list in place.
 */
#include "render/UiDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace render {

namespace {

constexpr std::size_t kCorners = 6;

// Each quad's shader and texture, in drawing order.
std::vector<std::pair<UiQuads::Paint, unsigned>> Paints(const UiQuads& quads) {
  std::vector<std::pair<UiQuads::Paint, unsigned>> paints;
  paints.reserve(quads.vertices.size() / kCorners);
  // A run of 18 vertices yields three equal entries, so entry i belongs to the vertices from i *
  // kCorners on.
  for (const UiQuads::Run& run : quads.runs)
    paints.insert(paints.end(), run.count / kCorners, {run.paint, run.texture});
  return paints;
}

// Vertices are compared bit for bit, so even a change from 0.0 to -0.0 counts as a difference;
// that only costs a redraw.
bool SameQuad(const UiQuads& a, const std::vector<std::pair<UiQuads::Paint, unsigned>>& paintsA, std::size_t i,
              const UiQuads& b, const std::vector<std::pair<UiQuads::Paint, unsigned>>& paintsB, std::size_t j) {
  return paintsA[i] == paintsB[j] &&
         std::memcmp(&a.vertices[i * kCorners], &b.vertices[j * kCorners], kCorners * sizeof(UiQuads::Vertex)) == 0;
}

}  // namespace

PixelRect PixelRect::Union(const PixelRect& other) const {
  // An empty rectangle must not count, or its coordinates, often (0, 0), would stretch the result
  // towards them.
  if (Empty()) return other;
  if (other.Empty()) return *this;
  return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

PixelRect PixelRect::Within(int width, int height) const {
  const PixelRect clipped{std::max(x0, 0), std::max(y0, 0), std::min(x1, width), std::min(y1, height)};
  // Whatever lies off the screen becomes the all-zero rectangle, so no inverted coordinates get
  // out.
  return clipped.Empty() ? PixelRect{} : clipped;
}

PixelRect UiDamage::Bounds(const UiQuads& quads, std::size_t quad, int width, int height) {
  float low[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  float high[2] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (std::size_t i = quad * kCorners; i < (quad + 1) * kCorners; ++i)
    for (int axis = 0; axis < 2; ++axis) {
      low[axis] = std::min(low[axis], quads.vertices[i].position[axis]);
      high[axis] = std::max(high[axis], quads.vertices[i].position[axis]);
    }
  // A pixel is drawn when its centre is inside: the whole pixels the box reaches hold every one.
  const PixelRect rect{static_cast<int>(std::floor(std::max(low[0], -1.0f))),
                       static_cast<int>(std::floor(std::max(low[1], -1.0f))),
                       static_cast<int>(std::ceil(std::min(high[0], width + 1.0f))),
                       static_cast<int>(std::ceil(std::min(high[1], height + 1.0f)))};
  // A box from 2.3 to 5.1 becomes pixels 2 up to 6 exclusive; a quad wholly off the screen comes
  // back empty, and Add ignores it.
  return rect.Within(width, height);
}

void UiDamage::Add(std::vector<PixelRect>& rects, const PixelRect& rect) {
  if (rect.Empty()) return;
  PixelRect grown = rect;
  // Merging may make the union overlap rectangles it missed before: merge until none overlaps.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size(); ++i)
      if (rects[i].Overlaps(grown)) {
        grown = grown.Union(rects[i]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        // The erase shifted the indices and the grown rectangle may now touch ones already passed,
        // so the search starts over. Each round removes one rectangle, which ends the loop.
        break;
      }
  }
  rects.push_back(grown);
  if (rects.size() <= MOST_RECTANGLES) return;
  std::size_t bestA = 0, bestB = 1;
  long bestGrowth = std::numeric_limits<long>::max();
  for (std::size_t a = 0; a < rects.size(); ++a)
    for (std::size_t b = a + 1; b < rects.size(); ++b) {
      // The list is disjoint here, so the growth is the number of pixels that merging would redraw
      // needlessly: two 10 x 10 squares side by side with a gap of 5 give 250 - 100 - 100 = 50.
      const long growth = rects[a].Union(rects[b]).Area() - rects[a].Area() - rects[b].Area();
      if (growth < bestGrowth) {
        bestGrowth = growth;
        bestA = a;
        bestB = b;
      }
    }
  const PixelRect both = rects[bestA].Union(rects[bestB]);
  // bestB is the larger index, so erasing it first leaves bestA valid.
  rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
  rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestA));
  // The union may overlap others, so it goes through Add again. Seven rectangles have become five
  // by now, so the nested call ends with six at most and merges no further pair by growth.
  Add(rects, both);
}

void UiDamage::Subtract(std::vector<PixelRect>& rects, const PixelRect& hole) {
  if (hole.Empty()) return;
  std::vector<PixelRect> left;
  left.reserve(rects.size());
  for (const PixelRect& rect : rects) {
    if (!rect.Overlaps(hole)) {
      left.push_back(rect);
      continue;
    }
    // Below and above the hole across the whole width, then beside it within its rows.
    const int low = std::max(rect.y0, hole.y0), high = std::min(rect.y1, hole.y1);
    // For a 10 x 10 rectangle at the origin and a hole from (3, 4) to (6, 8), the parts have 40,
    // 20, 12 and 16 pixels: 88, which is 100 less the hole's 12. Where the hole reaches past an
    // edge, that side's part is empty and dropped.
    for (const PixelRect part : {PixelRect{rect.x0, rect.y0, rect.x1, low}, PixelRect{rect.x0, high, rect.x1, rect.y1},
                                 PixelRect{rect.x0, low, std::max(rect.x0, hole.x0), high},
                                 PixelRect{std::min(rect.x1, hole.x1), low, rect.x1, high}})
      if (!part.Empty()) left.push_back(part);
  }
  rects = std::move(left);
}

std::vector<PixelRect> UiDamage::Between(const UiQuads& before, const UiQuads& after, int width, int height) {
  const auto paintsBefore = Paints(before), paintsAfter = Paints(after);
  const std::size_t countBefore = paintsBefore.size(), countAfter = paintsAfter.size();
  std::size_t same = 0;  // quads alike from the start
  while (same < countBefore && same < countAfter && SameQuad(before, paintsBefore, same, after, paintsAfter, same))
    ++same;
  std::size_t sameAtEnd = 0;
  // The limit keeps a quad matched from the start from being matched again from the end: A A
  // against A A A gives 2 and 0, and the subtractions below cannot wrap around.
  while (sameAtEnd < countBefore - same && sameAtEnd < countAfter - same &&
         SameQuad(before, paintsBefore, countBefore - 1 - sameAtEnd, after, paintsAfter, countAfter - 1 - sameAtEnd))
    ++sameAtEnd;
  std::vector<PixelRect> rects;
  const std::size_t endBefore = countBefore - sameAtEnd, endAfter = countAfter - sameAtEnd;
  if (endBefore - same == endAfter - same) {
    // As many quads between: those that changed in place, such as a pressed button or a moving slider.
    for (std::size_t i = same; i < endBefore; ++i)
      if (!SameQuad(before, paintsBefore, i, after, paintsAfter, i)) {
        Add(rects, Bounds(before, i, width, height));
        Add(rects, Bounds(after, i, width, height));
      }
    return rects;
  }
  // The counts differ, so indices no longer pair up and the whole middle of both frames is
  // damaged. A B C becoming A X B C matches one quad at the start and two at the end, which leaves
  // only X.
  for (std::size_t i = same; i < endBefore; ++i) Add(rects, Bounds(before, i, width, height));
  for (std::size_t i = same; i < endAfter; ++i) Add(rects, Bounds(after, i, width, height));
  return rects;
}

}  // namespace render
