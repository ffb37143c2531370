/*
 * Finds hidden elements by comparing the drawings of two successive frames. A frame runs
 * BeginFrame, Drawn for its fading elements, EndFrame, then Keep. The order matters because the
 * vertex ranges in `last` point into lastFrame, which Keep replaces with the new frame's quads.
 */
#include "render/Afterimages.h"

#include <algorithm>
#include <utility>

namespace render {

void Afterimages::BeginFrame(float elapsed, int screenWidth, int screenHeight) {
  std::swap(last, current);
  current.clear();
  if (screenWidth != width || screenHeight != height) {
    width = screenWidth;
    height = screenHeight;
    last.clear();
    fading.clear();
  }
  // Ageing comes before EndFrame, so a new afterimage starts at age 0 with full alpha. Dropping it
  // once the age reaches the duration keeps the alpha above zero: a duration of 0.5 and an age of
  // 0.2 give 0.6.
  for (Afterimage& afterimage : fading) afterimage.age += elapsed;
  fading.erase(std::remove_if(fading.begin(), fading.end(),
                              [](const Afterimage& afterimage) { return afterimage.age >= afterimage.duration; }),
               fading.end());
}

void Afterimages::Drawn(Element element, Element outer, float duration, std::size_t first, std::size_t end) {
  current.push_back({element, outer, duration, first, end});
}

void Afterimages::EndFrame() {
  fading.erase(std::remove_if(fading.begin(), fading.end(),
                              [&](const Afterimage& afterimage) { return Holds(current, afterimage.element); }),
               fading.end());
  auto gone = [&](Element element) { return Holds(last, element) && !Holds(current, element); };
  for (const Drawing& drawing : last) {
    // When a panel and its button vanish together, the button is skipped, as its quads would
    // otherwise be drawn twice; a button hidden alone gets its own afterimage.
    if (drawing.duration <= 0.0f || !gone(drawing.element) || (drawing.outer && gone(drawing.outer))) continue;
    fading.push_back({drawing.element, drawing.duration, 0.0f, {}});
    fading.back().quads.Append(lastFrame, drawing.first, drawing.end, 1.0f);
  }
}

void Afterimages::Keep(UiQuads& frame) {
  std::swap(lastFrame, frame);
  frame.Clear();
}

void Afterimages::AddTo(UiQuads& out) const {
  for (const Afterimage& afterimage : fading)
    out.Append(afterimage.quads, 0, afterimage.quads.vertices.size(), 1.0f - afterimage.age / afterimage.duration);
}

float Afterimages::Alpha(Element element) const {
  for (const Afterimage& afterimage : fading)
    if (afterimage.element == element) return 1.0f - afterimage.age / afterimage.duration;
  return 0.0f;
}

bool Afterimages::Holds(const std::vector<Drawing>& drawings, Element element) {
  return std::any_of(drawings.begin(), drawings.end(),
                     [&](const Drawing& drawing) { return drawing.element == element; });
}

}  // namespace render
