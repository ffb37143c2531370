// What one frame draws, gathered from the scene in hierarchy order: the copies of every mesh with their placement
// and colour (opaque or see-through), the shadow blobs, and the canvases of both kinds.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/Scene.h"
#include "render/InstanceData.h"

namespace platform {
class Canvas;
class Visual;
}  // namespace platform

namespace render {

class MeshLibrary;

struct CanvasDraw {
  const platform::Canvas* canvas = nullptr;
  glm::mat4 world{1.0f};  // of the canvas's object
};

class DrawList {
 public:
  std::vector<std::vector<InstanceData>> instances;   // by mesh, the opaque ones
  std::vector<std::vector<InstanceData>> seeThrough;  // by mesh, those whose colour's alpha is below 1
  std::vector<glm::vec4> blobs;                       // ground point and radius
  std::vector<CanvasDraw> screenCanvases;             // in the order they lie, bottom first
  std::vector<CanvasDraw> worldCanvases;              // in hierarchy order

  // Only active objects and enabled components count; a mesh name the library lacks draws nothing.
  void Collect(const platform::Scene& scene, const MeshLibrary& meshes);
  // Only the meshes of `root` and of its active children, the root placed at `rootPlacement` instead of where it
  // stands: a model drawn apart from the world, which may be an inactive template.
  void CollectModel(const platform::GameObject& root, const glm::mat4& rootPlacement, const MeshLibrary& meshes);

 private:
  void Clear(const MeshLibrary& meshes);
  void Visit(const platform::GameObject& object, const glm::mat4& parentWorld, const MeshLibrary& meshes);
  void VisitModel(const platform::GameObject& object, const glm::mat4& world, const MeshLibrary& meshes);
  void AddVisual(const platform::Visual& visual, const glm::mat4& world, const MeshLibrary& meshes);
};

}  // namespace render
