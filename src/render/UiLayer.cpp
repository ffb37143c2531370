/*
 * Keeps the interface in an offscreen picture, repaints its damaged rectangles and lays it over
 * the frame in two parts. Update compares the new quads with the kept ones, redraws through the
 * caller's function and lets Cover rebuild the covered and opaque rectangles and their vertex
 * buffer. WriteOpaque and Composite then draw from that buffer, so each frame runs Update,
 * WriteOpaque, the scene and Composite in this order. A frame without changes reuses the picture,
 * the rectangles and the buffer.
 */
#include "render/UiLayer.h"

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>

#include "render/OffscreenTarget.h"
#include "render/ShaderProgram.h"

namespace render {

namespace {

// Positions are pixels from the bottom left: 0 maps to -1 and the full width to 1.
const char* const kCompositeVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreen;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A texel for each pixel, as it was drawn: no filtering.
const char* const kCompositeFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uLayer;
out vec4 oColour;
void main() {
  oColour = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0);
}
)";

// Two triangles make a quad; the rectangles that Cover uploads have the same six corners.
constexpr std::size_t kCorners = 6;

}  // namespace

UiLayer::UiLayer()
    : compositeShader(
          std::make_unique<ShaderProgram>("the interface laid over the scene", kCompositeVertex, kCompositeFragment)) {
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  // The vertex array remembers the buffer bound at this call, so DrawRects needs to bind only the
  // vertex array.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
  glBindVertexArray(0);
}

UiLayer::~UiLayer() {
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(1, &buffer);
}

void UiLayer::Update(UiQuads&& frame, int width, int height, bool whole,
                     const std::function<void(const UiQuads&)>& draw) {
  // Cleared even when nothing is redrawn; WriteOpaque and Composite add their shares later in the
  // frame.
  work = {};
  const bool resized = !target || target->Width() != width || target->Height() != height;
  if (resized) target = std::make_unique<OffscreenTarget>(width, height, OffscreenTarget::Colour::SAMPLED, false);
  std::vector<PixelRect> rects;
  if (resized || whole)
    rects.push_back({0, 0, width, height});
  else
    rects = UiDamage::Between(shown, frame, width, height);
  // Replaced only after the comparison above, which needs the old quads, and before Redraw and
  // Cover, which read the new ones.
  shown = std::move(frame);
  if (rects.empty()) return;

  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  target->Bind();
  glDisable(GL_DEPTH_TEST);
  // glClear obeys the scissor, so both the clearing and the drawing in Redraw stay inside one
  // rectangle and the rest of the picture survives.
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  for (const PixelRect& rect : rects) Redraw(rect, draw);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  Cover();
}

void UiLayer::Redraw(const PixelRect& rect, const std::function<void(const UiQuads&)>& draw) {
  glScissor(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
  glClear(GL_COLOR_BUFFER_BIT);
  work.redrawn += rect.Area();
  part.Clear();
  // Counts on across the runs, since the vertices of all runs lie in one array.
  std::size_t quad = 0;
  for (const UiQuads::Run& run : shown.runs)
    for (std::size_t end = quad + run.count / kCorners; quad < end; ++quad)
      if (UiDamage::Bounds(shown, quad, target->Width(), target->Height()).Overlaps(rect)) {
        std::array<UiQuads::Vertex, kCorners> corners;
        std::copy_n(shown.vertices.begin() + static_cast<std::ptrdiff_t>(quad * kCorners), kCorners, corners.begin());
        // The quad goes in whole and in its old order: the scissor cuts it to the rectangle, and
        // blending gives the same result as in a full redraw.
        part.Add(corners, run.paint, run.texture);
      }
  // Called even when no quad overlaps; the rectangle then simply stays clear.
  draw(part);
}

void UiLayer::Cover() {
  // A flat quad of full alpha leaves its pixels opaque, whatever lies over it; a pixel in from its edges, which
  // may pass either way.
  opaque.clear();
  std::size_t quad = 0;
  for (const UiQuads::Run& run : shown.runs)
    for (std::size_t end = quad + run.count / kCorners; quad < end; ++quad)
      if (run.paint == UiQuads::Paint::FLAT && shown.vertices[quad * kCorners].colour.w >= 1.0f) {
        const PixelRect bounds = UiDamage::Bounds(shown, quad, target->Width(), target->Height());
        // A box from 2.3 to 5.1 has the bounds 2 to 6 and the inside 3 to 5, which it covers
        // fully. Quads up to two pixels wide leave nothing.
        const PixelRect inside{bounds.x0 + 1, bounds.y0 + 1, bounds.x1 - 1, bounds.y1 - 1};
        if (!inside.Empty()) opaque.push_back(inside);
      }
  // Rounded up so that a partial tile at the edge counts: 100 pixels need 7 columns.
  const int columns = (target->Width() + TILE - 1) / TILE, rows = (target->Height() + TILE - 1) / TILE;
  std::vector<bool> tiles(static_cast<std::size_t>(columns * rows), false);
  for (std::size_t quad = 0; quad < shown.vertices.size() / kCorners; ++quad) {
    const PixelRect bounds = UiDamage::Bounds(shown, quad, target->Width(), target->Height());
    if (bounds.Empty()) continue;
    // The upper bounds are exclusive, hence the -1: rows 16 to 32 mark only tile row 1.
    for (int row = bounds.y0 / TILE; row <= (bounds.y1 - 1) / TILE; ++row)
      for (int column = bounds.x0 / TILE; column <= (bounds.x1 - 1) / TILE; ++column)
        tiles[static_cast<std::size_t>(row * columns + column)] = true;
  }
  covered.clear();
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns;) {
      if (!tiles[static_cast<std::size_t>(row * columns + column)]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns && tiles[static_cast<std::size_t>(row * columns + column)]) ++column;
      // Clipped because the last tile may reach past the screen. A tile belongs to one strip only,
      // so the covered rectangles stay disjoint; an overlap would be blended over the scene twice.
      const PixelRect strip = PixelRect{first * TILE, row * TILE, column * TILE, (row + 1) * TILE}.Within(
          target->Width(), target->Height());
      // A strip just like the one below it makes one rectangle with it.
      bool joined = false;
      for (PixelRect& below : covered)
        if (below.y1 == strip.y0 && below.x0 == strip.x0 && below.x1 == strip.x1) {
          below.y1 = strip.y1;
          joined = true;
          break;
        }
      if (!joined) covered.push_back(strip);
    }
  // What is opaque is written whole before the scene.
  for (const PixelRect& hole : opaque) UiDamage::Subtract(covered, hole);
  std::vector<glm::vec2> corners;
  // The covered rectangles come first and the opaque ones after them; WriteOpaque and Composite
  // find their share of the buffer by this order.
  for (const auto* rects : {&covered, &opaque})
    for (const PixelRect& rect : *rects) {
      const glm::vec2 low(rect.x0, rect.y0), high(rect.x1, rect.y1);
      corners.insert(corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
    }
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec2)), corners.data(),
               GL_STATIC_DRAW);
}

// Both arguments count rectangles, not vertices. The shader fetches the texel at the fragment's
// own window position, so the bound framebuffer must match the picture's size.
void UiLayer::DrawRects(std::size_t first, std::size_t count) const {
  compositeShader->Use();
  glUniform2f(compositeShader->Uniform("uScreen"), static_cast<float>(target->Width()),
              static_cast<float>(target->Height()));
  glUniform1i(compositeShader->Uniform("uLayer"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, target->Texture());
  glBindVertexArray(vertexArray);
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * kCorners), static_cast<GLsizei>(count * kCorners));
  glBindVertexArray(0);
}

void UiLayer::WriteOpaque() {
  if (!target || opaque.empty()) return;
  for (const PixelRect& rect : opaque) work.opaque += rect.Area();
  // Every later draw of the frame tests against this depth, the scene's and the pass over it alike.
  glEnable(GL_DEPTH_TEST);
  // Depth is written only while the depth test is enabled, so the test is on but lets everything
  // pass.
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  // Puts every fragment at depth 0. UiPass::DrawWorld also draws at 0 but with GL_LESS, and as 0
  // is not less than 0 its bars leave these pixels alone. Clearing the depth after this call would
  // lose that.
  glDepthRangef(0.0f, 0.0f);
  glDisable(GL_BLEND);
  DrawRects(covered.size(), opaque.size());
  glDepthRangef(0.0f, 1.0f);
  glDisable(GL_DEPTH_TEST);
}

void UiLayer::Composite() {
  if (!target || covered.empty()) return;
  for (const PixelRect& rect : covered) work.composited += rect.Area();
  // No depth test is needed, as Cover has already cut the opaque parts out of these rectangles.
  glDisable(GL_DEPTH_TEST);
  // A half-covered red texel is kept as (0.5, 0, 0, 0.5) and gives (1, 0.5, 0.5) over white;
  // multiplying by its alpha again would darken the edge.
  glEnable(GL_BLEND);
  // The picture's colours are multiplied by their coverage already; the scene's alpha stays opaque.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  DrawRects(0, covered.size());
  glDisable(GL_BLEND);
}

}  // namespace render
