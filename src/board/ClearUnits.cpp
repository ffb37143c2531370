/*
 * Destroys the container's first child until none is left, which relies on each removal happening
 * at once.
 */
#include "board/ClearUnits.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

void ClearUnits::ClearUnitsImmediateIn() {
  platform::GameObject& container = *GetGameObject();
  while (container.ChildCount() > 0) GetScene().DestroyImmediate(container.Child(0));
}

void ClearUnits::ClearUnitsIn() { ClearUnitsImmediateIn(); }
