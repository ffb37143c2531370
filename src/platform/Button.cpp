/*
 * Asks for click events and passes them to its listeners while interactable.
 */
#include "platform/Button.h"

namespace platform {

Button::Button() { TakePointerEvents({PointerHook::CLICK}); }

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Invoke();
}

}  // namespace platform
