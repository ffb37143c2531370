// Holds the place of screen orientation handling in the scene; it does nothing when it starts or in any frame.
#pragma once

#include "platform/Component.h"

class OrientationManager final : public platform::Component {};
