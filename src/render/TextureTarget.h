// A framebuffer whose colour lands in a texture that later draws sample: the pictures of models on buttons.
#pragma once

namespace render {

class TextureTarget {
 public:
  // Needs a current context; throws RenderError when the card cannot make a framebuffer of that size.
  TextureTarget(int width, int height);
  ~TextureTarget();
  TextureTarget(const TextureTarget&) = delete;
  TextureTarget& operator=(const TextureTarget&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  unsigned Texture() const { return colour; }
  // Draws go here, over the whole texture, until another framebuffer is bound.
  void Bind() const;

 private:
  void Release();

  int width;
  int height;
  unsigned framebuffer = 0;
  unsigned colour = 0;
  unsigned depth = 0;
};

}  // namespace render
