// A framebuffer on the graphics card that is never shown: what screenshots and pixel tests render into, read back
// from a renderbuffer, and what the pictures of models render into, a texture that later draws sample.
#pragma once

#include "render/Pixels.h"

namespace render {

class OffscreenTarget {
 public:
  enum class Colour { READ_BACK, SAMPLED };

  // Needs a current context; throws RenderError when the card cannot make a framebuffer of that size. The
  // framebuffer bound before stays bound. Flat drawings such as the interface's need no depth.
  OffscreenTarget(int width, int height, Colour colour = Colour::READ_BACK, bool withDepth = true);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  // The colour texture of a SAMPLED target.
  unsigned Texture() const { return texture; }
  // Draws go here until another framebuffer is bound.
  void Bind() const;
  // Waits for the drawing to finish.
  Pixels Read() const;

 private:
  void Release();

  int width;
  int height;
  unsigned framebuffer = 0;
  unsigned colour = 0;   // a READ_BACK target's renderbuffer
  unsigned texture = 0;  // a SAMPLED target's
  unsigned depth = 0;
};

}  // namespace render
