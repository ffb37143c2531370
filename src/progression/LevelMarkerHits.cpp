/*
 * Projects a marker's box collider to the screen and decides which marker a press falls on.
 * MarkerAt walks the group's direct children, gets a rectangle from HitArea for those that qualify
 * and keeps the nearest middle. Nothing is stored between calls, so an answer follows the camera
 * and markers as they stand.
 */
#include "progression/LevelMarkerHits.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "platform/BoxCollider.h"

platform::Rect LevelMarkerHits::HitArea(const platform::Camera& lens, const platform::GameObject& marker,
                                        float smallest) {
  // The bounds start inverted: the first corner kept sets both, and if none is kept low.x stays
  // above high.x, which the fallback below tests.
  glm::vec2 low(INFINITY), high(-INFINITY);
  if (const auto* box = marker.GetComponent<platform::BoxCollider>()) {
    const glm::vec3 half = box->size * 0.5f;
    const glm::mat4 world = marker.LocalToWorld();
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 local = box->center + glm::vec3((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                                                      (corner & 4) ? half.z : -half.z);
      const glm::vec3 onScreen = lens.WorldToScreenPoint(glm::vec3(world * glm::vec4(local, 1.0f)));
      if (onScreen.z <= 0.0f) continue;
      low = glm::min(low, glm::vec2(onScreen));
      high = glm::max(high, glm::vec2(onScreen));
    }
  }
  if (low.x > high.x) {
    const glm::vec3 at = lens.WorldToScreenPoint(marker.Position());
    low = high = glm::vec2(at);
  }
  const glm::vec2 middle = (low + high) * 0.5f;
  // With smallest 40, a box drawn 20 by 60 gets half extents 20 and 30: a 40 by 60 area about the
  // same middle.
  const glm::vec2 half = glm::max((high - low) * 0.5f, glm::vec2(smallest * 0.5f));
  return {middle.x - half.x, middle.y - half.y, 2.0f * half.x, 2.0f * half.y};
}

const platform::GameObject* LevelMarkerHits::MarkerAt(const platform::Camera& lens, const platform::GameObject& group,
                                                      glm::vec2 press, float smallest) {
  const platform::GameObject* nearest = nullptr;
  float nearestDistance = INFINITY;
  for (const auto& marker : group.Children()) {
    if (!marker->ActiveInHierarchy() || !marker->GetComponent<platform::BoxCollider>()) continue;
    const platform::Rect area = HitArea(lens, *marker, smallest);
    if (press.x < area.x || press.x > area.x + area.width || press.y < area.y || press.y > area.y + area.height)
      continue;
    const float distance = glm::distance(press, area.Min() + 0.5f * glm::vec2(area.width, area.height));
    // Strictly less, so of two middles equally near the earlier child keeps the press.
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = marker.get();
    }
  }
  return nearest;
}
