// Draws the world as the main camera sees it: the lit meshes with back faces culled, the sky and the ground far
// away behind them, the shadow blobs on the ground, and last the see-through meshes over all of it.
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
  void DrawSeeThrough(const DrawList& list, const MeshLibrary& meshes, const CameraView& view);
  // Sets up the lit program for the view and draws every copy of `byMesh`, with the depth and blend state as set.
  void DrawLit(const std::vector<std::vector<InstanceData>>& byMesh, const MeshLibrary& meshes, const CameraView& view);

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
