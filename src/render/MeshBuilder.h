// Builds low-poly meshes from convex solids (boxes, prisms and cones between two points, rough balls): every face
// flat and wound to face out of its solid, as the renderer's back-face culling needs.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "render/MeshVertex.h"

namespace render {

class MeshBuilder {
 public:
  // The paint of the solids added next: the tint times the object's colour, or the tint itself.
  void Paint(const glm::vec3& tint, bool objectColour = true);
  // Where the solids added next stand in the mesh (an identity placement at first); scale may be uneven.
  void Place(const glm::mat4& placement);

  void Box(const glm::vec3& min, const glm::vec3& max);
  // A prism of `sides` sides around the line from one point to the other, capped at both ends; a radius of 0
  // makes a cone.
  void Frustum(const glm::vec3& from, const glm::vec3& to, float fromRadius, float toRadius, int sides);
  // A ball of `slices` around and `stacks` from pole to pole; `roughness` pushes its corners in and out by up to
  // that fraction, the same way for the same seed.
  void Ball(const glm::vec3& centre, const glm::vec3& radii, int slices, int stacks, float roughness = 0.0f,
            std::uint32_t seed = 1u);

  const std::vector<MeshVertex>& Vertices() const { return vertices; }

 private:
  // `inside` is a point inside the solid the triangle bounds, in the solid's own coordinates.
  void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& inside);

  std::vector<MeshVertex> vertices;
  glm::vec4 paint{1.0f};
  glm::mat4 placement{1.0f};
};

}  // namespace render
