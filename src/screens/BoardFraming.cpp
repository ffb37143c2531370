/*
 * Works out the camera zoom and shift that place the board of tiles in the part of the screen the
 * controls leave free. Framed turns the board's corners into view directions from the camera's
 * rest pose, collects the controls' rectangles, asks FreeArea for the best gap and hands both to
 * Fit. The gap search is repeated only when its input changes. Without tiles in view the result is
 * a default frame.
 */
#include "screens/BoardFraming.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

#include "platform/BoxCollider.h"
#include "platform/Screen.h"

namespace {

// The lowest and the highest of each coordinate.
std::pair<glm::vec2, glm::vec2> Extent(const std::vector<glm::vec2>& directions) {
  // Starts inside out so that the first direction sets both ends; an empty list would stay that
  // way, so callers check for it first.
  glm::vec2 low(INFINITY), high(-INFINITY);
  for (const glm::vec2& direction : directions) {
    low = glm::min(low, direction);
    high = glm::max(high, direction);
  }
  return {low, high};
}

}  // namespace

platform::Camera::Frame BoardFraming::Framed() {
  FindBoardDirections();
  if (directions.empty()) return {};
  const auto [low, high] = Extent(directions);
  const glm::vec2 screen(static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height()));
  // A square screen counts as upright; `turnedControls` take up room only when the screen is wider
  // than tall.
  const bool upright = screen.y >= screen.x;
  rects.clear();
  const auto add = [this](const std::vector<platform::Ref<platform::RectTransform>>& list) {
    for (const auto& control : list)
      if (control) rects.push_back(control->CanvasRect());
  };
  add(controls);
  if (!upright) add(turnedControls);
  const platform::Rect safeArea = platform::Screen::SafeArea();
  // The board's width and height as seen at distance 1, which gives FreeArea the proportions to
  // fit.
  const glm::vec2 shape = high - low;
  FreeAreaQuery& last = lastFreeArea;
  // FreeArea tries every pair of edges both ways, so its answer is kept while the safe area, the
  // rectangles in their order and the shape are all exactly equal.
  if (!(last.safeArea == safeArea && last.controls == rects && last.shape == shape)) {
    last.found = FreeArea(safeArea, rects, shape);
    last.safeArea = safeArea;
    last.controls = rects;
    last.shape = shape;
  }
  return Fit(directions, screen, last.found, lens->fieldOfView, platform::Camera::DEFAULT_FIELD_OF_VIEW);
}

// On false, `low` and `high` are left as they came, so callers must not read them.
bool BoardFraming::TilesBox(glm::vec3& low, glm::vec3& high) const {
  if (!tiles || tiles->ChildCount() == 0) return false;
  low = glm::vec3(INFINITY);
  high = glm::vec3(-INFINITY);
  for (const auto& tile : tiles->Children()) {
    const auto* box = tile->GetComponent<platform::BoxCollider>();
    const glm::vec3 at = tile->Position();
    // A tile without a collider counts as a single point at its position.
    const glm::vec3 half = box ? box->size * 0.5f : glm::vec3(0.0f);
    const glm::vec3 centre = at + (box ? box->center : glm::vec3(0.0f));
    low = glm::min(low, centre - half);
    high = glm::max(high, centre + half);
  }
  return true;
}

bool BoardFraming::BoardMiddle(glm::vec3& middle) const {
  glm::vec3 low, high;
  if (!TilesBox(low, high)) return false;
  // The middle across the ground, but at the height of the board's top.
  middle = glm::vec3(0.5f * (low.x + high.x), high.y, 0.5f * (low.z + high.z));
  return true;
}

void BoardFraming::FindBoardDirections() {
  directions.clear();
  glm::vec3 low, high;
  if (!TilesBox(low, high)) return;
  // Only the top face is used, at the height of the highest tile.
  std::array<glm::vec3, 4> corners = {glm::vec3(low.x, high.y, low.z), glm::vec3(high.x, high.y, low.z),
                                      glm::vec3(low.x, high.y, high.z), glm::vec3(high.x, high.y, high.z)};
  // Farthest first: the two far corners carry the health bars of the far row.
  const glm::vec2 eye(restPosition.x, restPosition.z);
  std::sort(corners.begin(), corners.end(), [&eye](const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), eye) > glm::distance(glm::vec2(b.x, b.z), eye);
  });
  // Added to the two farthest corners only, which is why the sort has to come first.
  const glm::vec3 up(0.0f, headroom, 0.0f);
  const std::array<glm::vec3, 6> points = {corners[0], corners[1],      corners[2],
                                           corners[3], corners[0] + up, corners[1] + up};
  const glm::quat toCamera = glm::inverse(restRotation);
  for (const glm::vec3& point : points) {
    // In the camera's own axes, with z pointing ahead.
    const glm::vec3 local = toCamera * (point - restPosition);
    // Dividing by the depth gives the slope of the view ray: a point 2 to the right and 10 ahead
    // becomes 0.2. Points level with the camera or behind it have no such slope and are dropped.
    if (local.z > 0.0f) directions.emplace_back(local.x / local.z, local.y / local.z);
  }
}

// `controls` here is the parameter, a list of rectangles, not the member of that name. If no gap
// is free, the result is a default Rect.
platform::Rect BoardFraming::FreeArea(const platform::Rect& safeArea, const std::vector<platform::Rect>& controls,
                                      glm::vec2 shape) {
  // A largest free rectangle has each side on the safe area's border or on a control's edge.
  std::vector<float> xs{safeArea.x, safeArea.x + safeArea.width}, ys{safeArea.y, safeArea.y + safeArea.height};
  for (const platform::Rect& rect : controls) {
    xs.insert(xs.end(), {rect.x, rect.x + rect.width});
    ys.insert(ys.end(), {rect.y, rect.y + rect.height});
  }
  // Drops edges outside the safe area, then sorts and removes repeats, so a later index is always
  // a larger coordinate and no candidate has zero width or height.
  const auto within = [](std::vector<float>& edges, float from, float to) {
    edges.erase(std::remove_if(edges.begin(), edges.end(), [&](float e) { return e < from || e > to; }), edges.end());
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  };
  within(xs, safeArea.x, safeArea.x + safeArea.width);
  within(ys, safeArea.y, safeArea.y + safeArea.height);
  const auto overlapsAControl = [&controls](float left, float bottom, float right, float top) {
    return std::any_of(controls.begin(), controls.end(), [&](const platform::Rect& rect) {
      // Strict comparisons: a rectangle that only touches a control's edge is still free, as it
      // must be, since candidates are built from those edges.
      return rect.x < right && rect.x + rect.width > left && rect.y < top && rect.y + rect.height > bottom;
    });
  };
  platform::Rect best;
  float bestSize = 0.0f;
  for (std::size_t l = 0; l < xs.size(); ++l)
    for (std::size_t r = l + 1; r < xs.size(); ++r)
      for (std::size_t b = 0; b < ys.size(); ++b)
        // Tallest first: once one is free, every lower one on the same foot is smaller.
        for (std::size_t t = ys.size() - 1; t > b; --t) {
          if (overlapsAControl(xs[l], ys[b], xs[r], ys[t])) continue;
          const platform::Rect rect{xs[l], ys[b], xs[r] - xs[l], ys[t] - ys[b]};
          // The largest factor by which the shape still fits: a 0.4 by 0.8 shape in a 200 by 300
          // gap gives min(500, 375) = 375. The tiny floor avoids dividing by zero for a flat
          // shape.
          const float size = std::min(rect.width / std::max(shape.x, 1e-6f), rect.height / std::max(shape.y, 1e-6f));
          // Of two that hold the same box, the larger leaves the more room round it.
          const bool asLarge = size > bestSize * (1.0f - 1e-4f);
          if (size > bestSize * (1.0f + 1e-4f) || (asLarge && rect.width * rect.height > best.width * best.height)) {
            // A near tie can win on area with a slightly smaller size; keeping the larger value
            // stops the bar from sinking tie after tie.
            bestSize = std::max(size, bestSize);
            best = rect;
          }
          break;
        }
  return best;
}

platform::Camera::Frame BoardFraming::Fit(const std::vector<glm::vec2>& directions, glm::vec2 screenSize,
                                          const platform::Rect& freeArea, float fieldOfView,
                                          float referenceFieldOfView) {
  // Also keeps the divisions below from meeting a zero free size.
  if (directions.empty() || freeArea.width <= 0.0f || freeArea.height <= 0.0f) return {};
  const auto [low, high] = Extent(directions);
  // The free area in the screen's -1..1 coordinates.
  const glm::vec2 freeLow = 2.0f * freeArea.Min() / screenSize - 1.0f;
  // The whole screen measures 2 each way in these coordinates.
  const glm::vec2 freeSize = 2.0f * glm::vec2(freeArea.width, freeArea.height) / screenSize;
  // With aspect 0.5 and the whole screen free, a board 0.4 wide and 0.6 tall needs 0.4 / (0.5 * 2)
  // = 0.4 across and 0.6 / 2 = 0.3 up, so the width decides, before FILL adds its margin.
  const float aspect = screenSize.x / screenSize.y;
  // The vertical half-extent, at distance 1, that the view needs for the board to fill FILL of the free area.
  const float needed = std::max((high.x - low.x) / (aspect * freeSize.x), (high.y - low.y) / freeSize.y) / FILL;
  platform::Camera::Frame frame;
  // Measured against the reference lens, not the current one, so another `fieldOfView` still
  // changes how large the board looks.
  frame.scale = needed / std::tan(glm::radians(referenceFieldOfView) * 0.5f);
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f) * frame.scale;
  const glm::vec2 half(tanHalf * aspect, tanHalf);
  // The middle of the free area minus where the board's middle falls unshifted. With the upper
  // half free, its middle is 0.5; a board middle at slope -0.1 under a half-extent of 0.5 falls at
  // -0.2, so the shift is 0.7.
  frame.shift = (freeLow + 0.5f * freeSize) - 0.5f * (low + high) / half;
  return frame;
}
