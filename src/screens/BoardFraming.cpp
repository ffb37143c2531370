#include "screens/BoardFraming.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/BoxCollider.h"
#include "platform/Screen.h"

namespace {

// Smooth at both ends, as the flights that carry the camera in and out are.
float Ease(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

void BoardFraming::OnLateUpdate() {
  const float presence = Ease(flights ? flights->Presence(CameraAnimationStates::GAME) : 1.0f);
  const platform::Camera::Frame framed = presence > 0.0f ? Framed() : platform::Camera::Frame{};
  lens->frame.scale = glm::mix(1.0f, framed.scale, presence);
  lens->frame.shift = framed.shift * presence;
}

platform::Camera::Frame BoardFraming::Framed() const {
  const int width = platform::Screen::Width();
  const int height = platform::Screen::Height();
  if (width <= height) return {};
  std::vector<platform::Rect> rects;
  for (const auto& control : controls)
    if (control) rects.push_back(control->CanvasRect());
  const platform::Rect free = FreeArea(platform::Screen::SafeArea(), rects);
  return Fit(BoardDirections(), {static_cast<float>(width), static_cast<float>(height)}, free, lens->fieldOfView,
             platform::Camera::DEFAULT_FIELD_OF_VIEW);
}

std::vector<glm::vec2> BoardFraming::BoardDirections() const {
  if (!tiles || tiles->ChildCount() == 0) return {};
  glm::vec3 low(INFINITY), high(-INFINITY);
  for (const auto& tile : tiles->Children()) {
    const auto* box = tile->GetComponent<platform::BoxCollider>();
    const glm::vec3 at = tile->Position();
    const glm::vec3 half = box ? box->size * 0.5f : glm::vec3(0.0f);
    const glm::vec3 centre = at + (box ? box->center : glm::vec3(0.0f));
    low = glm::min(low, centre - half);
    high = glm::max(high, centre + half);
  }
  std::array<glm::vec3, 4> corners = {glm::vec3(low.x, high.y, low.z), glm::vec3(high.x, high.y, low.z),
                                      glm::vec3(low.x, high.y, high.z), glm::vec3(high.x, high.y, high.z)};
  // Farthest first: the two far corners carry the health bars of the far row.
  const glm::vec2 eye(restPosition.x, restPosition.z);
  std::sort(corners.begin(), corners.end(), [&eye](const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), eye) > glm::distance(glm::vec2(b.x, b.z), eye);
  });
  std::vector<glm::vec3> points(corners.begin(), corners.end());
  points.push_back(corners[0] + glm::vec3(0.0f, headroom, 0.0f));
  points.push_back(corners[1] + glm::vec3(0.0f, headroom, 0.0f));
  const glm::quat toCamera = glm::inverse(restRotation);
  std::vector<glm::vec2> directions;
  for (const glm::vec3& point : points) {
    const glm::vec3 local = toCamera * (point - restPosition);
    if (local.z > 0.0f) directions.emplace_back(local.x / local.z, local.y / local.z);
  }
  return directions;
}

platform::Rect BoardFraming::FreeArea(const platform::Rect& safeArea, const std::vector<platform::Rect>& controls) {
  const glm::vec2 middle = safeArea.Center();
  float left = safeArea.x, right = safeArea.x + safeArea.width;
  float bottom = safeArea.y, top = safeArea.y + safeArea.height;
  for (const platform::Rect& rect : controls) {
    const float rectRight = rect.x + rect.width;
    if (rectRight <= middle.x)
      left = std::max(left, rectRight);
    else if (rect.x >= middle.x)
      right = std::min(right, rect.x);
    else if (rect.Center().y >= middle.y)
      top = std::min(top, rect.y);
    else
      bottom = std::max(bottom, rect.y + rect.height);
  }
  return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

platform::Camera::Frame BoardFraming::Fit(const std::vector<glm::vec2>& directions, glm::vec2 screenSize,
                                          const platform::Rect& freeArea, float fieldOfView,
                                          float referenceFieldOfView) {
  if (directions.empty() || freeArea.width <= 0.0f || freeArea.height <= 0.0f) return {};
  glm::vec2 low(INFINITY), high(-INFINITY);
  for (const glm::vec2& direction : directions) {
    low = glm::min(low, direction);
    high = glm::max(high, direction);
  }
  // The free area in the screen's -1..1 coordinates.
  const glm::vec2 freeLow = 2.0f * freeArea.Min() / screenSize - 1.0f;
  const glm::vec2 freeSize = 2.0f * glm::vec2(freeArea.width, freeArea.height) / screenSize;
  const float aspect = screenSize.x / screenSize.y;
  // The vertical half-extent, at distance 1, that the view needs for the board to fill FILL of the free area.
  const float needed = std::max((high.x - low.x) / (aspect * freeSize.x), (high.y - low.y) / freeSize.y) / FILL;
  platform::Camera::Frame frame;
  frame.scale = needed / std::tan(glm::radians(referenceFieldOfView) * 0.5f);
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f) * frame.scale;
  const glm::vec2 half(tanHalf * aspect, tanHalf);
  frame.shift = (freeLow + 0.5f * freeSize) - 0.5f * (low + high) / half;
  return frame;
}
