/*
 * Forwards each drag event, and then the release, with its pointer position and the button's
 * unitType to dummyUnitCreation, unless the info card has taken the press.
 */
#include "board/ButtonDragManager.h"

#include "board/DummyUnitCreation.h"
#include "board/UnitInfoCard.h"

ButtonDragManager::ButtonDragManager() { TakePointerEvents({platform::PointerHook::DRAG}); }

void ButtonDragManager::OnDrag(const platform::PointerEvent& event) {
  if (unitInfoCard && unitInfoCard->TookPress()) return;
  dummyUnitCreation->CreateDummyUnit(event.position, unitType);
}

void ButtonDragManager::OnDragEnd(const platform::PointerEvent& event) {
  if (unitInfoCard && unitInfoCard->TookPress()) return;
  dummyUnitCreation->OnDragEnd(event.position, unitType);
}
