// Marks an object as a moving body: trigger contacts need one on at least one side.
#pragma once

#include "platform/Component.h"

namespace platform {

class PhysicsBody final : public Component {};

}  // namespace platform
