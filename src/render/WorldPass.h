// Draws the world as the main camera sees it: the lit meshes with back faces culled, the sky and the ground far
// away behind them, and the shadow blobs on the ground.
#pragma once

#include <memory>
#include <vector>

#include "render/CameraView.h"
#include "render/InstanceData.h"

namespace render {

class DrawList;
class MeshLibrary;
class ShaderProgram;

class WorldPass {
 public:
  // Needs a current context.
  WorldPass();
  ~WorldPass();
  WorldPass(const WorldPass&) = delete;
  WorldPass& operator=(const WorldPass&) = delete;

  void Draw(const DrawList& list, const MeshLibrary& meshes, const CameraView& view);
  // Only the lit meshes, over what the bound framebuffer holds: the pictures of models draw them alone.
  void DrawMeshes(const DrawList& list, const MeshLibrary& meshes, const CameraView& view);

 private:
  void DrawBackground(const CameraView& view);
  void DrawBlobs(const DrawList& list, const CameraView& view);

  std::unique_ptr<ShaderProgram> background;
  std::unique_ptr<ShaderProgram> lit;
  std::unique_ptr<ShaderProgram> blob;
  unsigned emptyArray = 0;  // the background makes its own corners
  unsigned instanceBuffer = 0;
  unsigned blobArray = 0;
  unsigned blobBuffer = 0;
  std::vector<InstanceData> instances;
  std::vector<float> blobCorners;
};

}  // namespace render
