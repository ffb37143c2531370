// A colour gradient over 0..1, as a health bar's fill colour follows its fraction.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

namespace platform {

struct GradientKey {
  float time = 0.0f;  // 0..1
  glm::vec4 color{1.0f};
};

class Gradient {
 public:
  Gradient() = default;
  // Keys in any order; they are kept sorted by time.
  explicit Gradient(std::vector<GradientKey> keys);

  const std::vector<GradientKey>& Keys() const { return keys; }
  // Blends linearly between the neighbouring keys; before the first and after the last key their colour holds.
  // Without keys the gradient is white.
  glm::vec4 Evaluate(float time) const;

 private:
  std::vector<GradientKey> keys;
};

}  // namespace platform
