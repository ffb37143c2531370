// The screen's interface kept as a picture of its own, at the screen's size: each frame it is drawn anew only in
// the rectangles where its quads changed since the last frame, and then laid over the scene in one pass that
// touches only the tiles the interface covers. The picture holds colours already multiplied by their coverage, so
// laying it over the scene gives what drawing each quad straight onto the scene would. Where it is opaque (the
// flat insides of panels and buttons) it is written before the scene, on the nearest depth, so that neither the
// scene nor the pass over it shades those pixels.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "render/UiDamage.h"
#include "render/UiQuads.h"

namespace render {

class OffscreenTarget;
class ShaderProgram;

class UiLayer {
 public:
  // The tiles of the pass over the scene, in pixels.
  static constexpr int TILE = 16;

  // What the interface cost the last frame, in pixels.
  struct Work {
    long redrawn = 0;     // of the picture drawn anew
    long composited = 0;  // laid over the scene
    long opaque = 0;      // written before the scene (rectangles may overlap)
  };

  // Needs a current context.
  UiLayer();
  ~UiLayer();
  UiLayer(const UiLayer&) = delete;
  UiLayer& operator=(const UiLayer&) = delete;

  // Brings the picture to `frame`'s quads on a screen of width x height and keeps them: `draw` draws the quads it
  // is given into the picture, which is bound, with the scissor on the rectangle they are for. A new size, or
  // `whole` (when a texture that quads show changed), draws everything anew. The framebuffer bound before is bound
  // again after.
  void Update(UiQuads&& frame, int width, int height, bool whole, const std::function<void(const UiQuads&)>& draw);
  // Into the bound framebuffer, before the scene: the picture's opaque parts, their depth the nearest.
  void WriteOpaque();
  // After the scene: the rest of the picture laid over it. The framebuffer is the one WriteOpaque wrote to, of the
  // size last given to Update.
  void Composite();
  const Work& LastWork() const { return work; }

 private:
  void Redraw(const PixelRect& rect, const std::function<void(const UiQuads&)>& draw);
  // The opaque rectangles, and the tiles the interface covers outside them, in rectangles.
  void Cover();
  void DrawRects(std::size_t first, std::size_t count) const;

  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<ShaderProgram> compositeShader;
  unsigned vertexArray = 0;
  unsigned buffer = 0;
  UiQuads shown;
  UiQuads part;
  std::vector<PixelRect> covered;
  std::vector<PixelRect> opaque;
  Work work;
};

}  // namespace render
