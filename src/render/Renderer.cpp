#include "render/Renderer.h"

#include <GLES3/gl3.h>
#include <chrono>
#include <cstdio>

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "render/CameraView.h"
#include "render/DrawList.h"
#include "render/FontAtlas.h"
#include "render/MeshLibrary.h"
#include "render/UiPass.h"
#include "render/WorldPass.h"

namespace render {

Renderer::Renderer(const std::string& fontPath)
    : meshes(std::make_unique<MeshLibrary>()),
      font(std::make_unique<FontAtlas>(fontPath)),
      world(std::make_unique<WorldPass>()),
      ui(std::make_unique<UiPass>(*font)),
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
  static double T[6]; static int N=0; auto now=[]{glFinish(); return std::chrono::steady_clock::now();};
  auto t0=now();
  if (camera) {
    const CameraView view = CameraView::Of(*camera, width, height);
    world->Draw(*list, *meshes, view);
  auto t1=now(); T[1]+=std::chrono::duration<double,std::milli>(t1-t0).count();
    ui->DrawWorld(scene, list->worldCanvases, view.viewProjection, view.position);
  auto t2=now(); T[2]+=std::chrono::duration<double,std::milli>(t2-t1).count();
  }
  auto t3=now();
  ui->DrawScreen(scene, list->screenCanvases, width, height);
  auto t4=now(); T[3]+=std::chrono::duration<double,std::milli>(t4-t3).count();
  if(++N%600==0){printf("world %.2f worldui %.2f screenui %.2f\n",T[1]/600,T[2]/600,T[3]/600); T[1]=T[2]=T[3]=0;}
}

}  // namespace render
