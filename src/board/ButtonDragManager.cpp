#include "board/ButtonDragManager.h"

#include "board/DummyUnitCreation.h"

ButtonDragManager::ButtonDragManager() { TakePointerEvents({platform::PointerHook::DRAG}); }

void ButtonDragManager::OnDrag(const platform::PointerEvent& event) {
  dummyUnitCreation->CreateDummyUnit(event.position, unitType);
}

void ButtonDragManager::OnDragEnd(const platform::PointerEvent& event) {
  dummyUnitCreation->OnDragEnd(event.position, unitType);
}
