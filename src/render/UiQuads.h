// The interface's quads as its shaders take them: six corners each, in runs of quads that take the same shader and
// texture.
#pragma once

#include <array>
#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace render {

struct UiQuads {
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 colour;
    glm::vec4 shape;  // see the shaders
  };
  enum class Paint { SOLID, FLAT, GLYPH, PICTURE };
  struct Run {
    Paint paint;
    unsigned texture;  // none for solid quads
    std::size_t first;
    std::size_t count;
  };

  std::vector<Vertex> vertices;
  std::vector<Run> runs;

  void Add(const std::array<Vertex, 6>& corners, Paint paint, unsigned texture);
  // The vertices [first, end) of `from`, whole quads, with their shaders, their alpha multiplied by `alpha`.
  void Append(const UiQuads& from, std::size_t first, std::size_t end, float alpha);
  void Clear();

 private:
  // The run that quads of this paint and texture join.
  Run& RunFor(Paint paint, unsigned texture);
};

}  // namespace render
