// One corner of a mesh triangle: where it is, which way its face looks, and how it is painted.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace render {

struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};  // of the whole face: every face is flat
  // rgb: the tint; a: how much of the object's own colour the tint multiplies (1), or none, the tint being the
  // colour itself (0). So one mesh has team-coloured cloth and brown boots.
  glm::vec4 paint{1.0f};
};

}  // namespace render
