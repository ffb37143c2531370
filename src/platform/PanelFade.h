// Fades an interface element and everything inside it in each time it is shown, and out when it is hidden, so panels
// neither pop up nor vanish. Hiding stays instant for the game: the renderer fades out its last picture by itself.
#pragma once

#include "platform/Component.h"

namespace platform {

class PanelFade final : public Component {
 public:
  // Real seconds each way, so a panel shown during a pause still fades in.
  float duration = 0.2f;

  // What the element's colours are multiplied by: from 0 when shown up to 1 after `duration`.
  float Alpha() const { return alpha; }

  void OnEnable() override { alpha = 0.0f; }
  void OnUpdate() override;

 private:
  float alpha = 1.0f;
};

}  // namespace platform
