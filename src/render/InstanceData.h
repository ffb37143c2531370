// What every drawn copy of a mesh carries: its placement in the world and the object's colour.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace render {

struct InstanceData {
  glm::mat4 model{1.0f};
  glm::vec4 colour{1.0f};
};

}  // namespace render
