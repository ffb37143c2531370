#include "render/UiLayer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "render/OffscreenTarget.h"
#include "render/ShaderProgram.h"

namespace render {

namespace {

const char* const kCompositeVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColour;
uniform vec2 uScreen;
flat out vec4 vColour;
void main() {
  vColour = aColour;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A texel for each pixel, as it was drawn: no filtering.
const char* const kMixedFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uLayer;
out vec4 oColour;
void main() {
  oColour = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0);
}
)";

// A tile of one colour: the texel every pixel of it holds, read back, so the same value the fetch would give.
const char* const kFlatFragment = R"(#version 300 es
precision mediump float;
flat in vec4 vColour;
out vec4 oColour;
void main() {
  oColour = vColour;
}
)";

constexpr std::size_t kCorners = 6;

struct Corner {
  glm::vec2 position;
  glm::vec4 colour;
};

glm::vec4 Colour(std::uint32_t texel) {
  return glm::vec4(texel & 0xffu, (texel >> 8) & 0xffu, (texel >> 16) & 0xffu, texel >> 24) / 255.0f;
}

}  // namespace

UiLayer::UiLayer()
    : compositeShader(
          std::make_unique<ShaderProgram>("the interface laid over the scene", kCompositeVertex, kMixedFragment)),
      flatShader(std::make_unique<ShaderProgram>("the interface's tiles of one colour laid over the scene",
                                                 kCompositeVertex, kFlatFragment)) {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Corner),
                        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offsetof(Corner, colour))));
  glBindVertexArray(0);
}

UiLayer::~UiLayer() {
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(1, &buffer);
}

void UiLayer::Update(UiQuads&& frame, int width, int height, bool whole,
                     const std::function<void(const UiQuads&)>& draw) {
  work = {};
  const bool resized = !target || target->Width() != width || target->Height() != height;
  if (resized) {
    target = std::make_unique<OffscreenTarget>(width, height, OffscreenTarget::Colour::SAMPLED, false);
    texels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    tiles.Resize(width, height);
  }
  std::vector<PixelRect> rects;
  if (resized || whole)
    rects.push_back({0, 0, width, height});
  else
    rects = UiDamage::Between(shown, frame, width, height);
  shown = std::move(frame);
  tiles.Age();
  const std::vector<PixelRect> due = tiles.Due();
  if (rects.empty() && due.empty()) return;

  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  target->Bind();
  if (!rects.empty()) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    for (const PixelRect& rect : rects) Redraw(rect, draw);
    glDisable(GL_SCISSOR_TEST);
  }
  ReadBack(due);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  Cover();
}

void UiLayer::Redraw(const PixelRect& rect, const std::function<void(const UiQuads&)>& draw) {
  glScissor(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
  glClear(GL_COLOR_BUFFER_BIT);
  work.redrawn += rect.Area();
  tiles.Cleared(rect);
  part.Clear();
  std::size_t quad = 0;
  for (const UiQuads::Run& run : shown.runs)
    for (std::size_t end = quad + run.count / kCorners; quad < end; ++quad)
      if (const PixelRect bounds = UiDamage::Bounds(shown, quad, target->Width(), target->Height());
          bounds.Overlaps(rect)) {
        tiles.Drawn({std::max(bounds.x0, rect.x0), std::max(bounds.y0, rect.y0), std::min(bounds.x1, rect.x1),
                     std::min(bounds.y1, rect.y1)});
        std::array<UiQuads::Vertex, kCorners> corners;
        std::copy_n(shown.vertices.begin() + static_cast<std::ptrdiff_t>(quad * kCorners), kCorners, corners.begin());
        part.Add(corners, run.paint, run.texture);
      }
  draw(part);
}

void UiLayer::ReadBack(const std::vector<PixelRect>& rects) {
  // Straight into the kept texels, row by row of the whole picture.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, target->Width());
  for (const PixelRect& rect : rects) {
    glReadPixels(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0, GL_RGBA, GL_UNSIGNED_BYTE,
                 &texels[static_cast<std::size_t>(rect.y0) * static_cast<std::size_t>(target->Width()) +
                         static_cast<std::size_t>(rect.x0)]);
    tiles.Sort(texels, rect);
  }
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

void UiLayer::Cover() {
  std::array<std::vector<Corner>, GROUPS> corners;
  groupPixels = {};
  for (const UiTiles::Area& area : tiles.Areas()) {
    const bool flat = area.kind == UiTiles::Kind::FLAT;
    const Group group = area.opaque ? (flat ? OPAQUE_FLAT : OPAQUE_MIXED) : (flat ? BLENDED_FLAT : BLENDED_MIXED);
    const glm::vec2 low(area.rect.x0, area.rect.y0), high(area.rect.x1, area.rect.y1);
    const glm::vec4 colour = Colour(area.texel);
    corners[group].insert(corners[group].end(), {{low, colour},
                                                 {{high.x, low.y}, colour},
                                                 {high, colour},
                                                 {low, colour},
                                                 {high, colour},
                                                 {{low.x, high.y}, colour}});
    groupPixels[group] += area.rect.Area();
  }
  std::vector<Corner> all;
  for (int group = 0; group < GROUPS; ++group) {
    groupStart[static_cast<std::size_t>(group)] = all.size() / kCorners;
    all.insert(all.end(), corners[static_cast<std::size_t>(group)].begin(),
               corners[static_cast<std::size_t>(group)].end());
  }
  groupStart[GROUPS] = all.size() / kCorners;
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(Corner)), all.data(), GL_STATIC_DRAW);
}

void UiLayer::DrawGroup(Group group) const {
  const std::size_t first = groupStart[group], count = groupStart[group + 1] - first;
  if (count == 0) return;
  const bool flat = group == OPAQUE_FLAT || group == BLENDED_FLAT;
  const ShaderProgram& shader = flat ? *flatShader : *compositeShader;
  shader.Use();
  glUniform2f(shader.Uniform("uScreen"), static_cast<float>(target->Width()), static_cast<float>(target->Height()));
  if (!flat) {
    glUniform1i(shader.Uniform("uLayer"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target->Texture());
  }
  glBindVertexArray(vertexArray);
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * kCorners), static_cast<GLsizei>(count * kCorners));
  glBindVertexArray(0);
}

void UiLayer::WriteOpaque() {
  if (!target || groupStart[BLENDED_FLAT] == 0) return;
  work.opaque = groupPixels[OPAQUE_FLAT] + groupPixels[OPAQUE_MIXED];
  work.sampled += groupPixels[OPAQUE_MIXED];
  // Every later draw of the frame tests against this depth, the scene's and the pass over it alike.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glDepthRangef(0.0f, 0.0f);
  glDisable(GL_BLEND);
  DrawGroup(OPAQUE_FLAT);
  DrawGroup(OPAQUE_MIXED);
  glDepthRangef(0.0f, 1.0f);
  glDisable(GL_DEPTH_TEST);
}

void UiLayer::Composite() {
  if (!target || groupStart[GROUPS] == groupStart[BLENDED_FLAT]) return;
  work.composited = groupPixels[BLENDED_FLAT] + groupPixels[BLENDED_MIXED];
  work.sampled += groupPixels[BLENDED_MIXED];
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // The picture's colours are multiplied by their coverage already; the scene's alpha stays opaque.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  DrawGroup(BLENDED_FLAT);
  DrawGroup(BLENDED_MIXED);
  glDisable(GL_BLEND);
}

}  // namespace render
