/*
 * Builds a framebuffer from an RGBA texture and a 24-bit depth renderbuffer of the same size, and
 * owns all three. The constructor puts the previous framebuffer back before it reports failure,
 * and the destructor shares Release with that failure path. Bind directs later draws into the
 * texture.
 */
#include "render/TextureTarget.h"

#include <GLES3/gl3.h>

#include <string>

#include "render/RenderError.h"

namespace render {

TextureTarget::TextureTarget(int w, int h) : width(w), height(h) {
  // Made in the middle of a frame: the frame's framebuffer stays bound.
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glGenTextures(1, &colour);
  glBindTexture(GL_TEXTURE_2D, colour);
  // The null pointer reserves storage without filling it; there is one mip level, which the linear
  // filter below suits.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  // The check concerns the framebuffer bound now, so it comes before the old one returns.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // The destructor does not run after a throw from here.
    Release();
    throw RenderError("cannot make a picture texture of " + std::to_string(w) + "x" + std::to_string(h) +
                      " pixels (framebuffer status " + std::to_string(status) + ")");
  }
}

TextureTarget::~TextureTarget() { Release(); }

void TextureTarget::Release() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &depth);
  glDeleteTextures(1, &colour);
}

void TextureTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The viewport is not part of the framebuffer, so whoever binds another one sets its own.
  glViewport(0, 0, width, height);
}

}  // namespace render
