/*
 * Sorts colour keys once on construction, so that evaluation can stop at the first key not before
 * the given time.
 */
#include "platform/Gradient.h"

#include <algorithm>
#include <glm/common.hpp>

namespace platform {

Gradient::Gradient(std::vector<GradientKey> unsorted) : keys(std::move(unsorted)) {
  // Stable, so keys with equal times keep their given order: with red then blue at 0.5, 0.5 gives
  // red and later times blend from blue.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

glm::vec4 Gradient::Evaluate(float time) const {
  if (keys.empty()) return glm::vec4(1.0f);
  if (time <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const GradientKey& next = keys[i];
    if (time > next.time) continue;
    const GradientKey& previous = keys[i - 1];
    const float span = next.time - previous.time;
    return span > 0.0f ? glm::mix(previous.color, next.color, (time - previous.time) / span) : next.color;
  }
  return keys.back().color;
}

}  // namespace platform
