#include "render/Afterimages.h"

#include <algorithm>
#include <utility>

namespace render {

void Afterimages::BeginFrame(float elapsed, int screenWidth, int screenHeight) {
  std::swap(last, current);
  lastCount = currentCount;
  currentCount = 0;
  if (screenWidth != width || screenHeight != height) {
    width = screenWidth;
    height = screenHeight;
    lastCount = 0;
    fading.clear();
  }
  for (Afterimage& afterimage : fading) afterimage.age += elapsed;
  fading.erase(std::remove_if(fading.begin(), fading.end(),
                              [](const Afterimage& afterimage) { return afterimage.age >= afterimage.duration; }),
               fading.end());
}

void Afterimages::Drawn(Element element, Element outer, float duration, const UiQuads& frame, std::size_t first,
                        std::size_t end) {
  if (currentCount == current.size()) current.emplace_back();
  Drawing& drawing = current[currentCount++];
  drawing.element = element;
  drawing.outer = outer;
  drawing.duration = duration;
  drawing.quads.Clear();
  drawing.quads.Append(frame, first, end, 1.0f);
}

void Afterimages::EndFrame() {
  fading.erase(
      std::remove_if(fading.begin(), fading.end(),
                     [&](const Afterimage& afterimage) { return Holds(current, currentCount, afterimage.element); }),
      fading.end());
  auto gone = [&](Element element) {
    return Holds(last, lastCount, element) && !Holds(current, currentCount, element);
  };
  for (std::size_t i = 0; i < lastCount; ++i) {
    Drawing& drawing = last[i];
    if (drawing.duration <= 0.0f || !gone(drawing.element) || (drawing.outer && gone(drawing.outer))) continue;
    fading.push_back({drawing.element, drawing.duration, 0.0f, {}});
    std::swap(fading.back().quads, drawing.quads);
  }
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

bool Afterimages::Holds(const std::vector<Drawing>& drawings, std::size_t count, Element element) {
  return std::any_of(drawings.begin(), drawings.begin() + static_cast<std::ptrdiff_t>(count),
                     [&](const Drawing& drawing) { return drawing.element == element; });
}

}  // namespace render
