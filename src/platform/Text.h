// A line of text drawn in its element's rectangle.
#pragma once

#include <string>

#include "platform/Graphic.h"

namespace platform {

class Text final : public Graphic {
 public:
  std::string text;
  float fontSize = 40.0f;  // canvas units
  // A dark rim around each letter keeps a text readable over the moving scene.
  bool outlined = false;
};

}  // namespace platform
