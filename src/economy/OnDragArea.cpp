#include "economy/OnDragArea.h"

#include "economy/UpgradeManager.h"

OnDragArea::OnDragArea() { TakePointerEvents({platform::PointerHook::DRAG}); }

void OnDragArea::OnDragBegin(const platform::PointerEvent& event) { firsPoint = event.position; }

void OnDragArea::OnDrag(const platform::PointerEvent& event) {
  lastPoint = event.position;
  const float dx = lastPoint.x - firsPoint.x;
  upgradeManager->RotateUnit(glm::vec2(0.0f, -dx / PIXELS_PER_DEGREE));
  // The start stays where the drag began, so each event's turn grows with the distance from it.
  lastPoint = firsPoint;
}
