#include "render/UiQuads.h"

#include <algorithm>

namespace render {

void UiQuads::Add(const std::array<Vertex, 6>& corners, bool glyph) {
  if (runs.empty() || runs.back().glyph != glyph) runs.push_back({glyph, vertices.size(), 0});
  runs.back().count += corners.size();
  vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void UiQuads::Append(const UiQuads& from, std::size_t first, std::size_t end, float alpha) {
  for (const Run& run : from.runs) {
    const std::size_t begin = std::max(first, run.first), stop = std::min(end, run.first + run.count);
    if (begin >= stop) continue;
    if (runs.empty() || runs.back().glyph != run.glyph) runs.push_back({run.glyph, vertices.size(), 0});
    runs.back().count += stop - begin;
    for (std::size_t i = begin; i < stop; ++i) {
      vertices.push_back(from.vertices[i]);
      vertices.back().colour.w *= alpha;
    }
  }
}

void UiQuads::Clear() {
  vertices.clear();
  runs.clear();
}

}  // namespace render
