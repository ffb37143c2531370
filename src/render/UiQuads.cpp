/*
 * Collects vertices in drawing order and groups neighbours with the same shader and texture into
 * runs. The runs cover the vertex list without gaps, so Add and Append must extend both together.
 */
#include "render/UiQuads.h"

#include <algorithm>

namespace render {

UiQuads::Run& UiQuads::RunFor(Paint paint, unsigned texture) {
  // Only the last run can grow; joining an earlier one would change the blending order.
  if (runs.empty() || runs.back().paint != paint || runs.back().texture != texture)
    runs.push_back({paint, texture, vertices.size(), 0});
  return runs.back();
}

void UiQuads::Add(const std::array<Vertex, 6>& corners, Paint paint, unsigned texture) {
  // Comes before the insertion, because a new run starts at the present vertex count.
  RunFor(paint, texture).count += corners.size();
  vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void UiQuads::Append(const UiQuads& from, std::size_t first, std::size_t end, float alpha) {
  for (const Run& run : from.runs) {
    // The part of the run inside the range: a run of 12 from 6, asked for [12, 24), gives 12 to
    // 18.
    const std::size_t begin = std::max(first, run.first), stop = std::min(end, run.first + run.count);
    if (begin >= stop) continue;
    RunFor(run.paint, run.texture).count += stop - begin;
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
