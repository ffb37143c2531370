// The screen's interface kept as a picture of its own, at the screen's size: each frame it is drawn anew only in
// the rectangles where its quads changed since the last frame, and then laid over the scene. The picture holds
// colours already multiplied by their coverage, so laying it over the scene gives what drawing each quad straight
// onto the scene would. What was drawn anew is read back once it has stood still a few frames and sorted into tiles
// (see UiTiles): clear tiles cost nothing, tiles of one colour are laid as that colour without fetching a texel,
// and opaque tiles are written before the scene, on the nearest depth, so that neither the scene nor the pass over
// it shades those pixels.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "render/UiDamage.h"
#include "render/UiQuads.h"
#include "render/UiTiles.h"

namespace render {

class OffscreenTarget;
class ShaderProgram;

class UiLayer {
 public:
  // What the interface cost the last frame, in pixels.
  struct Work {
    long redrawn = 0;     // of the picture drawn anew
    long composited = 0;  // laid over the scene
    long opaque = 0;      // written before the scene
    long sampled = 0;     // of those two, the pixels that fetch their texel: the others take their tile's colour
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
  // The quads of the picture's four kinds of area, in this order in the vertex buffer.
  enum Group { OPAQUE_FLAT, OPAQUE_MIXED, BLENDED_FLAT, BLENDED_MIXED, GROUPS };

  void Redraw(const PixelRect& rect, const std::function<void(const UiQuads&)>& draw);
  // Reads `rects` of the picture and sorts their tiles again, with the picture bound.
  void ReadBack(const std::vector<PixelRect>& rects);
  // The areas of the tiles in quads, by group.
  void Cover();
  void DrawGroup(Group group) const;

  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<ShaderProgram> compositeShader;
  std::unique_ptr<ShaderProgram> flatShader;
  unsigned vertexArray = 0;
  unsigned buffer = 0;
  UiQuads shown;
  UiQuads part;
  std::vector<std::uint32_t> texels;  // the picture's, as last read back
  UiTiles tiles;
  std::array<std::size_t, GROUPS + 1> groupStart{};  // in quads; the last is the end
  std::array<long, GROUPS> groupPixels{};
  Work work;
};

}  // namespace render
