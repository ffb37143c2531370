#include "render/Renderer.h"

#include <GLES3/gl3.h>

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "render/CameraView.h"
#include "render/DrawList.h"
#include "render/FontAtlas.h"
#include "render/MeshLibrary.h"
#include "render/ModelPictures.h"
#include "render/ScaledScene.h"
#include "render/UiPass.h"
#include "render/WorldPass.h"

namespace render {

Renderer::Renderer(const std::string& fontPath)
    : meshes(std::make_unique<MeshLibrary>()),
      font(std::make_unique<FontAtlas>(fontPath)),
      world(std::make_unique<WorldPass>()),
      pictures(std::make_unique<ModelPictures>(*meshes, *world)),
      ui(std::make_unique<UiPass>(*font, *pictures)),
      scaled(std::make_unique<ScaledScene>()),
      list(std::make_unique<DrawList>()) {}

Renderer::~Renderer() = default;

void Renderer::Render(platform::Scene& scene, int width, int height, float sceneScale) {
  const platform::Camera* camera = platform::Camera::Main(scene);
  const int sceneWidth = ScaledScene::Pixels(width, sceneScale);
  const int sceneHeight = ScaledScene::Pixels(height, sceneScale);
  const bool scaledDown = camera && (sceneWidth < width || sceneHeight < height);
  GLint screen = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
  glViewport(0, 0, width, height);
  list->Collect(scene, *meshes);
  // The interface's kept picture is brought up to date first, at every pixel of the screen.
  if (interfaceShown) ui->DrawScreen(scene, list->screenCanvases, width, height);
  if (scaledDown)
    scaled->Begin(sceneWidth, sceneHeight);
  else
    glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  // With a camera the background covers every pixel: only depth needs clearing.
  glClearColor(0.16f, 0.18f, 0.2f, 1.0f);
  glClear(camera ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // At full scale the interface's opaque parts go in before the scene, which then skips the pixels under them.
  if (interfaceShown && !scaledDown) ui->WriteOpaqueScreen();
  if (camera) {
    const CameraView view = CameraView::Of(*camera, width, height);
    world->Draw(*list, *meshes, view);
    ui->DrawWorld(scene, list->worldCanvases, view.viewProjection, view.position);
  }
  if (scaledDown) {
    scaled->Compose(static_cast<unsigned>(screen), width, height);
    if (interfaceShown) ui->WriteOpaqueScreen();
  }
  if (interfaceShown) ui->CompositeScreen();
  pictures->EndFrame();
}

long Renderer::InterfacePixelsRedrawn() const { return ui->ScreenWork().redrawn; }

long Renderer::InterfacePixelsComposited() const { return ui->ScreenWork().composited; }

long Renderer::InterfacePixelsOpaque() const { return ui->ScreenWork().opaque; }

}  // namespace render
