// What the interface's fading elements leave behind when they are hidden: the quads of their last frame on the
// screen, drawn under the live interface while their alpha falls to nothing over the element's fade, then dropped.
// Hiding stays instant for the game (a hidden panel takes no press at once); only the picture lingers. It keeps the
// last frame's quads (taken over, not copied) and those of the afterimages still fading, nothing more.
#pragma once

#include <cstddef>
#include <vector>

#include "render/UiQuads.h"

namespace render {

class Afterimages {
 public:
  // Only compared, never followed: an element may be gone by the time its afterimage fades.
  using Element = const void*;

  // Once a frame, before its elements are drawn: `elapsed` real seconds since the last. A new screen size drops
  // everything, as the quads are in the old size's pixels.
  void BeginFrame(float elapsed, int width, int height);
  // A fading element drawn this frame: its quads are the frame's vertices [first, end); `outer` is the nearest fading
  // element around it, or null.
  void Drawn(Element element, Element outer, float duration, std::size_t first, std::size_t end);
  // After the elements: one drawn in the last frame and not in this one leaves an afterimage (unless the element
  // around it went too, whose afterimage holds it already); one drawn again loses its afterimage.
  void EndFrame();
  // The frame's quads once they are drawn, for the afterimages of the next frame; `frame` is left empty.
  void Keep(UiQuads& frame);

  // Each afterimage at what is left of its alpha, oldest first.
  void AddTo(UiQuads& out) const;
  std::size_t Count() const { return fading.size(); }
  // What is left of the element's afterimage's alpha: 0 when it has none.
  float Alpha(Element element) const;

 private:
  struct Drawing {
    Element element;
    Element outer;
    float duration;
    std::size_t first, end;  // in its frame's quads
  };
  struct Afterimage {
    Element element;
    float duration;
    float age;
    UiQuads quads;
  };

  static bool Holds(const std::vector<Drawing>& drawings, Element element);

  std::vector<Drawing> last, current;
  UiQuads lastFrame;
  std::vector<Afterimage> fading;
  int width = 0, height = 0;
};

}  // namespace render
