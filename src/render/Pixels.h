// A picture read back from the graphics card: RGBA bytes, rows from the bottom up as the screen's pixel
// coordinates run (origin at the bottom left).
#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace render {

class Pixels {
 public:
  Pixels() = default;
  Pixels(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  // 0..1 per channel; x and y in pixels from the bottom left, held inside the picture.
  glm::vec4 At(int x, int y) const;
  std::uint8_t* Data() { return bytes.data(); }

  // A PNG file of the picture, top row first, without its alpha channel; throws RenderError naming the path.
  void WritePng(const std::string& path) const;

 private:
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

}  // namespace render
