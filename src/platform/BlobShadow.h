// A soft dark disc on the ground under its object, the cheap shadow of a unit: drawn flat at the object's height,
// whatever the object's own turn.
#pragma once

#include "platform/Component.h"

namespace platform {

class BlobShadow final : public Component {
 public:
  float radius = 0.4f;
};

}  // namespace platform
