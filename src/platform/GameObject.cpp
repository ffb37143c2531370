/*
 * Keeps a tree of objects whose world placement is worked out on demand by walking up the parents,
 * so moving a parent needs no update of its children. Changes of activity, parent and tag are
 * passed on to the scene, which wakes and refreshes the components concerned.
 */
#include "platform/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Contract.h"
#include "platform/Scene.h"

namespace platform {

GameObject::GameObject(Scene& owner, std::string objectName, bool isInScene)
    : name(std::move(objectName)), scene(&owner), inScene(isInScene) {}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* object = this; object; object = object->parent)
    if (!object->activeSelf) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  // Under an inactive parent the flag is only stored, since the object's effective state has not
  // changed.
  if (!inScene || !IsAlive() || (parent && !parent->ActiveInHierarchy())) return;
  if (active)
    scene->ActivateTree(*this);
  else
    scene->RefreshTree(*this);
}

// Walks one child name per slash-separated part, inactive children included. The first match is
// taken without backtracking: if two children are named "a" and only the second has "b", "a/b"
// gives null. An empty path gives the object itself.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children)
      if (child->name == part) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPlacement) {
  if (newParent == parent) return;
  PLATFORM_EXPECT(!newParent || &newParent->GetScene() == scene, "a parent belongs to the object's own scene");
  for (const GameObject* above = newParent; above; above = above->parent)
    PLATFORM_EXPECT(above != this, "an object is never put under itself or its own children");
  // Read before the move, because all three depend on the old parent. Local scale is not adjusted,
  // so world size may change even when placement is kept.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const bool wasActive = ActiveInHierarchy();
  scene->Adopt(scene->Release(*this), newParent);
  if (keepWorldPlacement) {
    SetPosition(position);
    SetRotation(rotation);
  }
  if (!inScene) return;
  const bool isActive = ActiveInHierarchy();
  if (isActive && !wasActive) scene->ActivateTree(*this);
  if (!isActive && wasActive) scene->RefreshTree(*this);
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  component->gameObject = this;
  components.push_back(component);
  // Pushed together with the component, so both lists share the same indices.
  componentTypes.push_back(component->concreteType);
  if (inScene && ActiveInHierarchy()) {
    scene->Wake(*component);
    scene->Refresh(*component);
  }
}

void GameObject::SetTag(std::string value) {
  if (value == tag) return;
  // Must come before the assignment, while the object still carries its old tag.
  scene->ForgetTag(*this);
  tag = std::move(value);
  scene->RememberTag(*this);
}

void GameObject::SetLayer(int value) {
  if (value == layer) return;
  layer = value;
  ++scene->layerChanges;
}

// Containers usually sit at the origin unturned and unscaled; skipping them leaves every result exactly as
// the full product would give it and spares a matrix product per level.
bool GameObject::PlacedAtOrigin() const {
  return localPosition == glm::vec3(0.0f) && localRotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
         localScale == glm::vec3(1.0f);
}

const GameObject* GameObject::PlacedAncestor() const {
  const GameObject* ancestor = parent;
  while (ancestor && ancestor->PlacedAtOrigin()) ancestor = ancestor->parent;
  // Null means no ancestor affects placement, so local values already are world values.
  return ancestor;
}

glm::mat4 GameObject::LocalToWorld() const {
  const GameObject* ancestor = PlacedAncestor();
  if (PlacedAtOrigin()) return ancestor ? ancestor->LocalToWorld() : glm::mat4(1.0f);
  // Translation times rotation, written out: the product adds only zeros to the rotation's columns.
  glm::mat4 local = glm::mat4_cast(localRotation);
  local[3] = glm::vec4(localPosition, 1.0f);
  // Scaling last applies it first to a point: with scale 2, position (5,0,0) and no turn, (1,0,0)
  // lands at (7,0,0).
  if (localScale != glm::vec3(1.0f)) local = glm::scale(local, localScale);
  return ancestor ? ancestor->LocalToWorld() * local : local;
}

glm::vec3 GameObject::Position() const {
  const GameObject* ancestor = PlacedAncestor();
  return ancestor ? glm::vec3(ancestor->LocalToWorld() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void GameObject::SetPosition(const glm::vec3& position) {
  const GameObject* ancestor = PlacedAncestor();
  // Undoes the ancestor's matrix: under one at (10,0,0) with scale 2, world (14,0,0) is stored as
  // (2,0,0).
  localPosition = ancestor ? glm::vec3(glm::inverse(ancestor->LocalToWorld()) * glm::vec4(position, 1.0f)) : position;
}

glm::quat GameObject::Rotation() const {
  const GameObject* ancestor = PlacedAncestor();
  return ancestor ? ancestor->Rotation() * localRotation : localRotation;
}

void GameObject::SetRotation(const glm::quat& rotation) {
  const GameObject* ancestor = PlacedAncestor();
  // Normalized so that rounding in the product does not build up over repeated calls.
  localRotation = ancestor ? glm::normalize(glm::inverse(ancestor->Rotation()) * rotation) : rotation;
}

}  // namespace platform
