// A clickable element: a press and a release over the same button call its listeners.
#pragma once

#include "platform/Component.h"
#include "platform/Listeners.h"

namespace platform {

class Button final : public Component {
 public:
  bool interactable = true;
  Listeners<> onClick;

  Button();

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace platform
