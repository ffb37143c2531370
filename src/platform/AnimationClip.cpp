/*
 * Collects keyed curves and timed events through calls that return the clip for chaining, and
 * writes one curve's value at a given time into an object.
 */
#include "platform/AnimationClip.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace platform {

AnimationClip& AnimationClip::Add(Curve curve) {
  curves.push_back(std::move(curve));
  return *this;
}

AnimationClip& AnimationClip::AddPosition(std::string path, std::vector<float> times,
                                          std::vector<glm::vec3> positions) {
  return Add({std::move(path), Property::POSITION, std::move(times), std::move(positions), {}});
}

AnimationClip& AnimationClip::AddRotation(std::string path, std::vector<float> times,
                                          std::vector<glm::quat> rotations) {
  return Add({std::move(path), Property::ROTATION, std::move(times), {}, std::move(rotations)});
}

AnimationClip& AnimationClip::AddScale(std::string path, std::vector<float> times, std::vector<glm::vec3> scales) {
  return Add({std::move(path), Property::SCALE, std::move(times), std::move(scales), {}});
}

AnimationClip& AnimationClip::AddEvent(float time, std::string eventName) {
  // Keeps events sorted by time; upper_bound puts a new one after those of equal time, so they
  // stay in the order added.
  const auto at =
      std::upper_bound(events.begin(), events.end(), time, [](float t, const Event& e) { return t < e.time; });
  events.insert(at, {time, std::move(eventName)});
  return *this;
}

// The index must be below the number of curves. Key times must ascend, with one value for each.
// The caller finds the target, as the curve's path is not read here.
void AnimationClip::Apply(std::size_t index, GameObject& target, float time) const {
  const Curve& curve = curves[index];
  const std::size_t count = curve.times.size();
  if (count == 0) return;
  // The key pair around `time`; before the first key and after the last the end keys hold.
  const auto after =
      static_cast<std::size_t>(std::upper_bound(curve.times.begin(), curve.times.end(), time) - curve.times.begin());
  // With keys at 0, 1 and 3, time 2 gives after = 2, so b = 2, a = 1 and t = 0.5. Time 5 gives a =
  // b = 2, the last key.
  const std::size_t b = std::min(after, count - 1);
  const std::size_t a = after == 0 ? 0 : std::min(after - 1, b);
  const float span = curve.times[b] - curve.times[a];
  // The span is 0 when both ends are one key or share a time; t = 0 then avoids dividing by it.
  const float t = span > 0.0f ? std::clamp((time - curve.times[a]) / span, 0.0f, 1.0f) : 0.0f;
  switch (curve.property) {
    case Property::POSITION:
      target.localPosition = glm::mix(curve.vectors[a], curve.vectors[b], t);
      break;
    case Property::SCALE:
      target.localScale = glm::mix(curve.vectors[a], curve.vectors[b], t);
      break;
    case Property::ROTATION:
      // Normalized so that rounding, or keys not quite of unit length, cannot put scale into the
      // rotation.
      target.localRotation = glm::normalize(glm::slerp(curve.rotations[a], curve.rotations[b], t));
      break;
  }
}

}  // namespace platform
