// Draws the scene as it is: the world through the main camera with its field of view, lit by a sun and the sky,
// units on shadow blobs, health bars in the world, and the screen's user interface on top. It only reads the scene.
#pragma once

#include <memory>
#include <string>

namespace platform {
class Scene;
}

namespace render {

class DrawList;
class FontAtlas;
class MeshLibrary;
class ModelPictures;
class ScaledScene;
class UiPass;
class WorldPass;

class Renderer {
 public:
  // The font inside the assets folder.
  static constexpr const char* FONT_FILE = "fonts/DejaVuSans.ttf";

  // Needs a current OpenGL ES 3.0 context; throws RenderError when the font cannot be read or a shader fails.
  explicit Renderer(const std::string& fontPath);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Into the bound framebuffer, `width` × `height` pixels: the screen's size, which the camera's aspect follows.
  // Without a main camera only the user interface is drawn, over a plain background. The world is drawn with
  // `sceneScale` (0 to 1] of the pixels each way and stretched over the screen; the screen's interface always has
  // every pixel.
  void Render(platform::Scene& scene, int width, int height, float sceneScale = 1.0f);
  // Without the screen's interface the frame shows the scene alone, as a measure of what the interface costs; its
  // kept picture stays as it was.
  void SetInterfaceShown(bool shown) { interfaceShown = shown; }
  // The screen interface's cost in the last frame that showed it, in pixels: drawn anew, laid over the scene and
  // written opaque before it.
  long InterfacePixelsRedrawn() const;
  long InterfacePixelsComposited() const;
  long InterfacePixelsOpaque() const;

 private:
  std::unique_ptr<MeshLibrary> meshes;
  std::unique_ptr<FontAtlas> font;
  std::unique_ptr<WorldPass> world;
  std::unique_ptr<ModelPictures> pictures;
  std::unique_ptr<UiPass> ui;
  std::unique_ptr<ScaledScene> scaled;
  std::unique_ptr<DrawList> list;
  bool interfaceShown = true;
};

}  // namespace render
