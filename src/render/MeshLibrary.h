// The procedural meshes on the graphics card, known by name, each drawn as many instances at once.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Bounds.h"

namespace render {

class MeshLibrary {
 public:
  // Needs a current context: builds and uploads every mesh of ProceduralMeshes.
  MeshLibrary();
  ~MeshLibrary();
  MeshLibrary(const MeshLibrary&) = delete;
  MeshLibrary& operator=(const MeshLibrary&) = delete;

  std::size_t Count() const { return meshes.size(); }
  // -1 for a name that is no mesh.
  int Find(std::string_view name) const;
  // Draws `count` instances from the instance buffer bound to GL_ARRAY_BUFFER, starting at byte `offset`: per
  // instance a model matrix and a colour (InstanceData).
  void DrawInstances(int mesh, std::size_t offset, int count) const;
  // The box around the mesh's corners, in its own units.
  const platform::Bounds& BoundsOf(int mesh) const { return meshes[static_cast<std::size_t>(mesh)].bounds; }

 private:
  struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned buffer = 0;
    int vertexCount = 0;
    platform::Bounds bounds;
  };
  std::vector<GpuMesh> meshes;
  std::unordered_map<std::string, int> byName;
};

}  // namespace render
