// The 3D scene drawn with fewer pixels than the screen has, then stretched over the whole screen before the
// interface is drawn on top at every pixel: a dense screen's cost falls with the scene's pixels while the letters
// stay sharp.
#pragma once

#include <memory>

#include "render/OffscreenTarget.h"
#include "render/ShaderProgram.h"

namespace render {

class ScaledScene {
 public:
  // Needs a current OpenGL ES 3.0 context; throws RenderError when the shader fails.
  ScaledScene();
  ~ScaledScene();
  ScaledScene(const ScaledScene&) = delete;
  ScaledScene& operator=(const ScaledScene&) = delete;

  // The scene's pixels for a screen of `width` × `height` at `scale` (0 to 1], at least one each way.
  static int Pixels(int screenPixels, float scale);

  // Draws go into a picture of `width` × `height` pixels (kept from frame to frame while the size holds) until
  // Compose.
  void Begin(int width, int height);
  // Stretches the picture over the framebuffer `target`, `width` × `height` pixels, and leaves it bound.
  void Compose(unsigned target, int width, int height);

 private:
  std::unique_ptr<OffscreenTarget> picture;
  ShaderProgram stretch;
  unsigned emptyArray = 0;
};

}  // namespace render
