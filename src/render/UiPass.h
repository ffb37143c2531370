// Draws the user interface: every image, text and model picture of a canvas, in hierarchy order; texts through the
// font atlas, images as solid rectangles, rounded and framed where they ask for it, model pictures from their
// textures (screen canvases only). World canvases such as health bars stand in the
// world behind what hides them; screen canvases lie on top of everything, in pixels.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/Rect.h"
#include "render/Afterimages.h"
#include "render/DrawList.h"
#include "render/FontAtlas.h"
#include "render/UiLayer.h"
#include "render/UiQuads.h"

namespace platform {
class GameObject;
class Image;
class ModelPicture;
class Scene;
}  // namespace platform

namespace render {

class ModelPictures;
class ShaderProgram;

class UiPass {
 public:
  // Buttons look pressed while a press that began on them stays over them; unusable ones are faded.
  static constexpr float PRESSED_SHADE = 0.72f;
  static constexpr float DISABLED_SHADE = 0.78f;
  static constexpr float DISABLED_ALPHA = 0.5f;

  // Needs a current context: uploads the atlas.
  UiPass(const FontAtlas& font, ModelPictures& pictures);
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  // Far canvases first, so nearer ones blend over them.
  void DrawWorld(platform::Scene& scene, std::vector<CanvasDraw>& canvases, const glm::mat4& viewProjection,
                 const glm::vec3& cameraPosition);
  // Once a frame, into the interface's own picture of the screen's size, drawn anew only where it changed: hidden
  // panels fade out behind the live interface by the scene's real time.
  void DrawScreen(platform::Scene& scene, const std::vector<CanvasDraw>& canvases, int width, int height);
  // The picture DrawScreen left, into the bound framebuffer of the same size: its opaque parts before the scene
  // (which skips their pixels), the rest over it after. See UiLayer.
  void WriteOpaqueScreen();
  void CompositeScreen();
  const UiLayer::Work& ScreenWork() const { return layer.LastWork(); }

 private:
  // `alpha` is what the fades above the object leave of its colours; `enclosingShade` is the look of the button
  // the object lies on, which its model pictures take; `outerFade` the nearest fading element above.
  void AddElements(platform::Scene& scene, const platform::GameObject& object, const CanvasDraw& draw, float alpha,
                   const glm::vec4& enclosingShade, const platform::GameObject* outerFade);
  glm::vec4 ButtonShade(platform::Scene& scene, const platform::GameObject& object, const platform::Rect& rect,
                        const CanvasDraw& draw) const;
  // `scale` turns the image's canvas units into the rectangle's.
  void AddImage(const glm::mat4& world, const platform::Rect& rect, const platform::Image& image,
                const glm::vec4& colour, float scale);
  // `shade` is what the button beneath and the fades above leave of the picture's and its backdrop's colours.
  void AddPicture(const platform::Rect& rect, const platform::ModelPicture& picture, const glm::vec4& shade,
                  float scale);
  // A rounded, framed or shadow shape (see the solid shader): its flat inside apart from its rim bands.
  void AddShape(const glm::mat4& world, const platform::Rect& place, glm::vec2 uvLow, glm::vec2 uvHigh,
                const glm::vec4& colour, const glm::vec4& shape);
  void AddQuad(const glm::mat4& world, const platform::Rect& place, glm::vec2 uvBottomLeft, glm::vec2 uvTopRight,
               const glm::vec4& colour, const glm::vec4& shape, UiQuads::Paint paint, unsigned texture = 0);
  enum class Blend { OVER_SCENE, INTO_LAYER };
  void Flush(const UiQuads& drawn, const glm::mat4& projection, Blend blend);

  const FontAtlas& font;
  ModelPictures& pictures;
  std::unique_ptr<ShaderProgram> glyphShader;
  std::unique_ptr<ShaderProgram> solidShader;
  std::unique_ptr<ShaderProgram> flatShader;
  std::unique_ptr<ShaderProgram> pictureShader;
  unsigned atlas = 0;
  unsigned vertexArray = 0;
  unsigned buffer = 0;
  UiQuads quads;
  UiLayer layer;
  Afterimages afterimages;
  std::vector<FontAtlas::Quad> glyphs;
};

}  // namespace render
