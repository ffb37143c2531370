/*
 * Finds the camera once at creation, then turns the object in each late update while the scene is
 * viewed.
 */
#include "battle/Billboard.h"

#include "core/Tags.h"
#include "platform/Scene.h"
#include "platform/ViewFacing.h"

void Billboard::OnCreate() {
  cam = GetScene().FindWithTag(Tags::MAIN_CAMERA);
  facing = &GetScene().System<platform::ViewFacing>();
}

void Billboard::OnLateUpdate() {
  if (!cam || !facing->viewed) return;
  GetGameObject()->SetRotation(facing->Facing(*cam));
}
