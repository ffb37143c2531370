// The part of a model that pictures of it frame (platform::ModelPicture), in the model's own units: head and
// shoulders, say, so a unit reads at the size of a button. What reaches out of it is cut at the picture's edges.
#pragma once

#include "platform/Bounds.h"
#include "platform/Component.h"

namespace platform {

class PortraitFrame final : public Component {
 public:
  Bounds framed;
};

}  // namespace platform
