// Keyframed local placements of an object and its children over time, with named events at set times.
#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace platform {

class GameObject;

class AnimationClip {
 public:
  enum class Property { POSITION, ROTATION, SCALE };
  // Keys in time order; positions and scales take `vectors`, rotations `rotations`.
  struct Curve {
    std::string path;  // child path from the animated object ("body/arm"); empty for the object itself
    Property property = Property::POSITION;
    std::vector<float> times;
    std::vector<glm::vec3> vectors;
    std::vector<glm::quat> rotations;
  };
  struct Event {
    float time = 0.0f;
    std::string name;  // the operation called on the components of the animated object
  };

  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;

  AnimationClip() = default;
  AnimationClip(std::string name, float length, bool loop) : name(std::move(name)), length(length), loop(loop) {}

  AnimationClip& AddPosition(std::string path, std::vector<float> times, std::vector<glm::vec3> positions);
  AnimationClip& AddRotation(std::string path, std::vector<float> times, std::vector<glm::quat> rotations);
  AnimationClip& AddScale(std::string path, std::vector<float> times, std::vector<glm::vec3> scales);
  // Events stay in time order; events at the same time keep the order they were added in.
  AnimationClip& AddEvent(float time, std::string name);

  const std::vector<Curve>& Curves() const { return curves; }
  const std::vector<Event>& Events() const { return events; }

  // Places `target` as curve `index` says at `time` seconds into the clip (already wrapped or clamped).
  void Apply(std::size_t index, GameObject& target, float time) const;

 private:
  AnimationClip& Add(Curve curve);
  std::vector<Curve> curves;
  std::vector<Event> events;
};

}  // namespace platform
