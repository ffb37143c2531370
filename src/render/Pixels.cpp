/*
 * Keeps a picture as four bytes per pixel, looks up single pixels and writes the whole as a PNG.
 */
#include "render/Pixels.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "render/RenderError.h"

namespace render {

// A negative side counts as zero, so the buffer is then empty.
Pixels::Pixels(int w, int h)
    : width(w),
      height(h),
      bytes(static_cast<std::size_t>(std::max(0, w)) * static_cast<std::size_t>(std::max(0, h)) * 4) {}

glm::vec4 Pixels::At(int x, int y) const {
  // Needs at least one pixel, since clamp requires its bounds in order.
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const std::uint8_t* pixel =
      bytes.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

void Pixels::WritePng(const std::string& path) const {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  // PNG rows run from the top down.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // In a picture three rows high, PNG row 0 takes stored row 2.
      const std::uint8_t* from =
          bytes.data() +
          (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
              4;
      std::uint8_t* to =
          rgb.data() +
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
      std::memcpy(to, from, 3);
    }
  // Cleared first, so that the message cannot carry the error of an earlier call.
  errno = 0;
  if (width <= 0 || height <= 0 || !stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3))
    throw RenderError("cannot write the picture " + path + (errno ? std::string(": ") + std::strerror(errno) : ""));
}

}  // namespace render
