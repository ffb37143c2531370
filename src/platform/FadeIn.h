// Fades an interface element and everything inside it in each time it is shown, so panels do not pop up.
#pragma once

#include "platform/Component.h"

namespace platform {

class FadeIn final : public Component {
 public:
  // Real seconds, so a panel shown during a pause still fades in.
  float duration = 0.2f;

  // What the element's colours are multiplied by: from 0 when shown up to 1 after `duration`.
  float Alpha() const { return alpha; }

  void OnEnable() override { alpha = 0.0f; }
  void OnUpdate() override;

 private:
  float alpha = 1.0f;
};

}  // namespace platform
