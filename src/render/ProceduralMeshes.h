// The game's models, built in code from a few solids each: tiles, obstacles, the parts of the units (bodies, heads
// and headgear of both sides, weapons, shields, horses), arrows, and the zones' scenery (level markers and their
// signs, trees, mountains, the castle, anvil, forge, banner and portal). A mesh stands on its object's origin,
// looking along +z with +y up; units stand with their feet at the origin.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/MeshVertex.h"

namespace render {

class ProceduralMeshes {
 public:
  ProceduralMeshes() = delete;

  static const std::vector<std::string>& Names();
  // Triangles, three vertices each; empty for a name that is no mesh.
  static std::vector<MeshVertex> Build(std::string_view name);
};

}  // namespace render
