/*
 * Each frame the level's red gold is compared with the price of the button's unit; gold equal to
 * the price is enough.
 */
#include "board/UnitButtonLook.h"

#include "board/ButtonDragManager.h"
#include "board/DeskManager.h"
#include "core/Prices.h"
#include "platform/Button.h"

void UnitButtonLook::OnUpdate() {
  auto* button = GetComponent<platform::Button>();
  const auto* drag = GetComponent<ButtonDragManager>();
  if (!button || !drag || !deskManager) return;
  button->interactable = deskManager->redGoldForLevel >= Prices::UnitPrice(drag->unitType);
}
