#include "render/Renderer.h"

#include <GLES3/gl3.h>

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "render/CameraView.h"
#include "render/DrawList.h"
#include "render/FontAtlas.h"
#include "render/MeshLibrary.h"
#include "render/ModelPictures.h"
#include "render/UiPass.h"
#include "render/WorldPass.h"

namespace render {

Renderer::Renderer(const std::string& fontPath)
    : meshes(std::make_unique<MeshLibrary>()),
      font(std::make_unique<FontAtlas>(fontPath)),
      world(std::make_unique<WorldPass>()),
      pictures(std::make_unique<ModelPictures>(*meshes, *world)),
      ui(std::make_unique<UiPass>(*font, *pictures)),
      list(std::make_unique<DrawList>()) {}

Renderer::~Renderer() = default;

void Renderer::Render(platform::Scene& scene, int width, int height) {
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  const platform::Camera* camera = platform::Camera::Main(scene);
  // With a camera the background covers every pixel: only depth needs clearing.
  glClearColor(0.16f, 0.18f, 0.2f, 1.0f);
  glClear(camera ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  list->Collect(scene, *meshes);
  if (interfaceShown) {
    ui->DrawScreen(scene, list->screenCanvases, width, height);
    ui->WriteOpaqueScreen();
  }
  if (camera) {
    const CameraView view = CameraView::Of(*camera, width, height);
    world->Draw(*list, *meshes, view);
    ui->DrawWorld(scene, list->worldCanvases, view.viewProjection, view.position);
  }
  if (interfaceShown) ui->CompositeScreen();
  pictures->EndFrame();
}

long Renderer::InterfacePixelsRedrawn() const { return ui->ScreenWork().redrawn; }

long Renderer::InterfacePixelsComposited() const { return ui->ScreenWork().composited; }

long Renderer::InterfacePixelsOpaque() const { return ui->ScreenWork().opaque; }

}  // namespace render
