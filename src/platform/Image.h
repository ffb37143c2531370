// A filled rectangle of a user-interface element: panel backgrounds, bar fills, buttons.
#pragma once

#include "platform/Graphic.h"

namespace platform {

class Image final : public Graphic {};

}  // namespace platform
