/*
 * Takes over the camera's forward direction instead of aiming at its position, and does so in the
 * late update, after ClickManager's pan in OnUpdate has moved the camera.
 */
#include "battle/Billboard.h"

#include "core/Tags.h"
#include "platform/Rotations.h"
#include "platform/Scene.h"

void Billboard::OnCreate() { cam = GetScene().FindWithTag(Tags::MAIN_CAMERA); }

void Billboard::OnLateUpdate() {
  if (!cam) return;
  GetGameObject()->SetRotation(platform::Rotations::LookRotation(cam->Forward()));
}
