/*
 * Turns solids into one growing list of vertices, three to a triangle, with no index list. Box,
 * Frustum and Ball work out corners in the solid's own coordinates and pass them to Triangle,
 * which places them, drops the degenerate ones, finds the flat normal and settles the winding.
 * Paint and Place only set state that later triangles read, so they must be called before the
 * solid they are meant for.
 */
#include "render/MeshBuilder.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace render {

namespace {

constexpr float kTau = 6.28318530717958647692f;

glm::vec3 Transform(const glm::mat4& placement, const glm::vec3& point) {
  return glm::vec3(placement * glm::vec4(point, 1.0f));
}

// A small hash, so rough balls look the same in every run and on every machine.
float Jitter(std::uint32_t seed, std::uint32_t index) {
  // Unsigned arithmetic wraps by definition, which is what makes the result the same everywhere.
  std::uint32_t h = seed * 0x9E3779B9u ^ (index + 0x7F4A7C15u) * 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  // The low 16 bits are spread over -1 to 1: 0 gives -1 and 65535 gives 1.
  return static_cast<float>(h & 0xFFFFu) / 65535.0f * 2.0f - 1.0f;
}

}  // namespace

void MeshBuilder::Paint(const glm::vec3& tint, bool objectColour) {
  paint = glm::vec4(tint, objectColour ? 1.0f : 0.0f);
}

void MeshBuilder::Place(const glm::mat4& newPlacement) { placement = newPlacement; }

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& inside) {
  const glm::vec3 pa = Transform(placement, a);
  const glm::vec3 pb = Transform(placement, b);
  const glm::vec3 pc = Transform(placement, c);
  // Taken from the placed corners, so the normal stays right under uneven scale without a separate
  // normal matrix.
  const glm::vec3 normal = glm::cross(pb - pa, pc - pa);
  // The cross product is twice the triangle's area long, so this drops lengths below 1e-7, which
  // could not be normalized reliably.
  if (glm::dot(normal, normal) < 1e-14f) return;  // the apex of a cone, a pole of a ball
  const glm::vec3 outwards = (pa + pb + pc) / 3.0f - Transform(placement, inside);
  const bool facesOut = glm::dot(normal, outwards) >= 0.0f;
  const glm::vec3 out = glm::normalize(facesOut ? normal : -normal);
  vertices.push_back({pa, out, paint});
  // Swapping b and c reverses the winding to match the flipped normal. Callers may thus list
  // corners in either direction, and a mirroring placement still faces out.
  vertices.push_back({facesOut ? pb : pc, out, paint});
  vertices.push_back({facesOut ? pc : pb, out, paint});
}

void MeshBuilder::Box(const glm::vec3& min, const glm::vec3& max) {
  const glm::vec3 centre = (min + max) * 0.5f;
  // Bit 0 of the number picks x, bit 1 y and bit 2 z: corner 5 is (max.x, min.y, max.z).
  auto corner = [&](int i) { return glm::vec3(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z); };
  // Each face as two triangles of its four corners, listed around the face.
  constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& face : kFaces) {
    Triangle(corner(face[0]), corner(face[1]), corner(face[2]), centre);
    Triangle(corner(face[0]), corner(face[2]), corner(face[3]), centre);
  }
}

void MeshBuilder::Frustum(const glm::vec3& from, const glm::vec3& to, float fromRadius, float toRadius, int sides) {
  // The two points must differ, or there is no direction to normalize.
  const glm::vec3 axis = glm::normalize(to - from);
  // The helper must not run along the axis, or nothing would be left of it once its share along
  // the axis is taken away below.
  const glm::vec3 helper = std::abs(axis.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 u = glm::normalize(helper - axis * glm::dot(helper, axis));
  const glm::vec3 v = glm::cross(axis, u);
  const glm::vec3 centre = (from + to) * 0.5f;
  auto ring = [&](const glm::vec3& at, float radius, int i) {
    const float angle = kTau * static_cast<float>(i) / static_cast<float>(sides);
    return at + (u * std::cos(angle) + v * std::sin(angle)) * radius;
  };
  for (int i = 0; i < sides; ++i) {
    const glm::vec3 a0 = ring(from, fromRadius, i), a1 = ring(from, fromRadius, i + 1);
    const glm::vec3 b0 = ring(to, toRadius, i), b1 = ring(to, toRadius, i + 1);
    Triangle(a0, a1, b1, centre);
    Triangle(a0, b1, b0, centre);
    // The caps are fans around the end points. At an end of radius 0 they collapse, and Triangle
    // drops them.
    Triangle(from, a0, a1, centre);
    Triangle(to, b0, b1, centre);
  }
}

void MeshBuilder::Ball(const glm::vec3& centre, const glm::vec3& radii, int slices, int stacks, float roughness,
                       std::uint32_t seed) {
  std::vector<glm::vec3> points;
  for (int stack = 0; stack <= stacks; ++stack) {
    const float polar = kTau * 0.5f * static_cast<float>(stack) / static_cast<float>(stacks);
    for (int slice = 0; slice < slices; ++slice) {
      const float around = kTau * (static_cast<float>(slice) + (stack % 2) * 0.5f) / static_cast<float>(slices);
      const bool pole = stack == 0 || stack == stacks;
      // Every slice of a pole shares one index and so one jitter, which keeps the pole a single
      // point. Elsewhere each corner has its own: with 6 slices, stack 2 and slice 3 give 15.
      const std::uint32_t index =
          pole ? static_cast<std::uint32_t>(stack) * 1000u : static_cast<std::uint32_t>(stack * slices + slice);
      const float scale = 1.0f + roughness * Jitter(seed, index);
      const glm::vec3 unit(std::sin(polar) * std::cos(around), -std::cos(polar), std::sin(polar) * std::sin(around));
      points.push_back(centre + unit * radii * scale);
    }
  }
  auto at = [&](int stack, int slice) {
    // Wraps the slice around the ring, so the last slice joins up with the first.
    return points[static_cast<std::size_t>(stack * slices + (slice % slices + slices) % slices)];
  };
  for (int stack = 0; stack < stacks; ++stack)
    for (int slice = 0; slice < slices; ++slice) {
      // Odd rings are turned half a slice, so the quads between rings become a strip of triangles.
      const int shift = stack % 2;
      // From an even ring, the next ring's corner `slice` lies between `slice` and `slice + 1`;
      // from an odd ring it is corner `slice + 1`, hence the shift. At each pole one of the two
      // triangles collapses and is dropped.
      Triangle(at(stack, slice), at(stack, slice + 1), at(stack + 1, slice + shift), centre);
      Triangle(at(stack, slice + 1), at(stack + 1, slice + 1 + shift), at(stack + 1, slice + shift), centre);
    }
}

}  // namespace render
