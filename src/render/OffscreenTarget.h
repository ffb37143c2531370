// A framebuffer on the graphics card that is never shown: what screenshots and pixel tests render into.
#pragma once

#include "render/Pixels.h"

namespace render {

class OffscreenTarget {
 public:
  // Needs a current context; throws RenderError when the card cannot make a framebuffer of that size.
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  // Draws go here until another framebuffer is bound.
  void Bind() const;
  // Waits for the drawing to finish.
  Pixels Read() const;

 private:
  void Release();

  int width;
  int height;
  unsigned framebuffer = 0;
  unsigned colour = 0;
  unsigned depth = 0;
};

}  // namespace render
