/*
 * Builds a framebuffer whose colour goes to either a texture or a renderbuffer, with a depth
 * buffer on request. The constructor allocates everything once at a fixed size, so another size
 * takes another object. Drawing is then directed here by Bind, and the result is fetched with Read
 * or sampled through the texture.
 */
#include "render/OffscreenTarget.h"

#include <GLES3/gl3.h>

#include <string>

#include "render/RenderError.h"

namespace render {

OffscreenTarget::OffscreenTarget(int w, int h, Colour kind, bool withDepth) : width(w), height(h) {
  // A picture of a model is made in the middle of a frame, whose framebuffer stays bound.
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (kind == Colour::SAMPLED) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  } else {
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  }
  if (withDepth) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  // Checks whichever framebuffer is bound, so it has to come before the caller's is put back.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // A constructor that throws gets no destructor call, so the GL objects are freed here.
    Release();
    throw RenderError("cannot make an offscreen picture of " + std::to_string(w) + "x" + std::to_string(h) +
                      " pixels (framebuffer status " + std::to_string(status) + ")");
  }
}

OffscreenTarget::~OffscreenTarget() { Release(); }

// Deleting the framebuffer unbinds it where it is bound.
void OffscreenTarget::Release() {
  // GL ignores the name 0, so attachments that were not made need no test.
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &colour);
  glDeleteTextures(1, &texture);
  glDeleteRenderbuffers(1, &depth);
}

// The viewport is left as it was; the caller sets it to this target's size.
void OffscreenTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

Pixels OffscreenTarget::Read() const {
  Pixels pixels(width, height);
  // Only the read binding changes, and it stays changed; draws keep going where they went.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
  return pixels;
}

}  // namespace render
