#include "battle/Billboard.h"

#include "platform/Rotations.h"
#include "platform/Scene.h"

void Billboard::OnCreate() { cam = GetScene().FindWithTag("MainCamera"); }

void Billboard::OnLateUpdate() {
  if (!cam) return;
  GetGameObject()->SetRotation(platform::Rotations::LookRotation(cam->Forward()));
}
