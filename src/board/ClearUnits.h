// Sits on each unit container and empties it at once.
#pragma once

#include "platform/Component.h"

class ClearUnits final : public platform::Component {
 public:
  void ClearUnitsImmediateIn();
  // Kept as named; nothing in the game calls it yet.
  void ClearUnitsIn();
};
