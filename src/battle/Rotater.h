// Turns its object one degree about its own z axis every fixed step.
#pragma once

#include "platform/Component.h"

class Rotater final : public platform::Component {
 public:
  bool isReverse = false;

  void OnFixedUpdate() override;
};
