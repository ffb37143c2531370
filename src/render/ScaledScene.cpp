/*
 * Draws a scene into an offscreen picture and then spreads that picture over another framebuffer
 * with a single shader pass. Begin makes the picture, or reuses it while the size holds, and
 * directs drawing into it; Compose samples it. Compose reads the picture that Begin creates, so
 * Begin has to run first.
 */
#include "render/ScaledScene.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// One triangle that covers the screen; the picture's own filtering smooths its pixels over the screen's.
const char* const kStretchVertex = R"(#version 300 es
out vec2 vAt;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
  vAt = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

const char* const kStretchFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uPicture;
in vec2 vAt;
out vec4 oColour;
void main() { oColour = vec4(texture(uPicture, vAt).rgb, 1.0); }
)";

}  // namespace

ScaledScene::ScaledScene() : stretch("scaled scene", kStretchVertex, kStretchFragment) {
  glGenVertexArrays(1, &emptyArray);
}

ScaledScene::~ScaledScene() { glDeleteVertexArrays(1, &emptyArray); }

int ScaledScene::Pixels(int screenPixels, float scale) {
  // 1080 pixels at 0.5 give 540; a product that rounds to 0 becomes 1, so the picture never gets
  // an empty side.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(screenPixels) * scale)));
}

void ScaledScene::Begin(int width, int height) {
  if (!picture || picture->Width() != width || picture->Height() != height)
    picture = std::make_unique<OffscreenTarget>(width, height, OffscreenTarget::Colour::SAMPLED);
  picture->Bind();
  glViewport(0, 0, width, height);
}

void ScaledScene::Compose(unsigned target, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  stretch.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture->Texture());
  glUniform1i(stretch.Uniform("uPicture"), 0);
  glBindVertexArray(emptyArray);
  // No vertex attributes are read: gl_VertexID 0, 1 and 2 give the corners (-1, -1), (3, -1) and
  // (-1, 3), a triangle that contains the whole clip square.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace render
