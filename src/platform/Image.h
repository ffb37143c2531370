// A filled rectangle of a user-interface element, square or rounded: panel backgrounds, bar fills, buttons.
#pragma once

#include "platform/Graphic.h"

namespace platform {

class Image final : public Graphic {
 public:
  // Canvas units; 0 draws a sharp rectangle.
  float cornerRadius = 0.0f;
  // A lighter rim and a soft shadow beneath, for panels and buttons that stand out from what lies behind.
  bool framed = false;
};

}  // namespace platform
