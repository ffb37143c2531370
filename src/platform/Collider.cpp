/*
 * Links a collider to its object's layer and body and to the scene's physics service, where it is
 * registered on enabling and unregistered on disabling.
 */
#include "platform/Collider.h"

#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/PhysicsBody.h"
#include "platform/Scene.h"

namespace platform {

int Collider::Layer() const { return GetGameObject()->Layer(); }

PhysicsBody* Collider::AttachedBody() const {
  for (const GameObject* object = GetGameObject(); object; object = object->Parent())
    if (auto* body = object->GetComponent<PhysicsBody>()) return body;
  return nullptr;
}

void Collider::SetQueryGroup(int group) {
  if (group == queryGroup) return;
  queryGroup = group;
  // Unregistered colliders just keep the number; a registered one reports it after the field has
  // changed.
  if (physics) physics->QueryGroupChanged(*this);
}

void Collider::OnEnable() { GetScene().System<Physics>().Register(*this); }

void Collider::OnDisable() {
  if (physics) physics->Unregister(*this);
}

}  // namespace platform
