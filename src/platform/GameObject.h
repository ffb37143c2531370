// A scene object: name, tag, layer, active flag, placement, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {

class Scene;

class GameObject final : public Object {
 public:
  static constexpr std::string_view UNTAGGED = "Untagged";

  std::string name;
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  GameObject(Scene& scene, std::string name, bool inScene);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& GetScene() const { return *scene; }
  // Templates live outside the scene: nothing of theirs runs.
  bool IsInScene() const { return inScene; }

  const std::string& Tag() const { return tag; }
  bool CompareTag(std::string_view other) const { return tag == other; }
  void SetTag(std::string value);
  int Layer() const { return layer; }
  void SetLayer(int value);

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  GameObject* Parent() const { return parent; }
  const std::vector<std::shared_ptr<GameObject>>& Children() const { return children; }
  std::size_t ChildCount() const { return children.size(); }
  GameObject& Child(std::size_t index) const { return *children.at(index); }
  // A path of child names separated by '/', e.g. "Canvas/pnlGame/btStart"; null when absent.
  GameObject* Find(std::string_view path) const;
  // Keeps the world placement by default, as a player dragging things around expects.
  void SetParent(GameObject* newParent, bool keepWorldPlacement = true);

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  // The first living component of type T on this object.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren() const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out) const;
  const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

  // World placement.
  glm::mat4 LocalToWorld() const;
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

 private:
  friend class Scene;
  void Attach(std::shared_ptr<Component> component);
  bool PlacedAtOrigin() const;
  // The nearest ancestor that moves, turns or scales what it holds.
  const GameObject* PlacedAncestor() const;

  Scene* scene;
  bool inScene;
  std::string tag{UNTAGGED};
  std::size_t tagSlot = 0;  // place among the scene's objects with this tag
  int layer = 0;
  bool activeSelf = true;
  GameObject* parent = nullptr;
  std::vector<std::shared_ptr<GameObject>> children;
  std::vector<std::shared_ptr<Component>> components;
  std::vector<const void*> componentTypes;  // parallel to `components`: their ComponentTypeKey
};

// A step is taken when the type or one of its bases below Component declares it: only then does naming
// it through T give a member of another class than Component.
template <class T>
constexpr unsigned char StepsTakenBy() {
  using Step = void (Component::*)();
  unsigned char steps = 0;
  if constexpr (!std::is_same_v<decltype(&T::OnFixedUpdate), Step>) steps |= FIXED_STEP;
  if constexpr (!std::is_same_v<decltype(&T::OnUpdate), Step>) steps |= UPDATE_STEP;
  if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), Step>) steps |= LATE_STEP;
  return steps;
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  component->cloner = [](const Component& original) -> std::shared_ptr<Component> {
    return std::make_shared<T>(static_cast<const T&>(original));
  };
  component->concreteType = &ComponentTypeKey<T>;
  component->steps = StepsTakenBy<T>();
  T& result = *component;
  Attach(std::move(component));
  return result;
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_final_v<T>) {
    // Nothing derives from a final type, so its own key identifies it: lookups in the battle's inner loops
    // read the keys side by side and touch only the component they find.
    for (std::size_t i = 0; i < componentTypes.size(); ++i)
      if (componentTypes[i] == &ComponentTypeKey<T> && components[i]->IsAlive())
        return static_cast<T*>(components[i].get());
  } else {
    for (const auto& component : components)
      if (component->IsAlive())
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren() const {
  if (auto* own = GetComponent<T>()) return own;
  for (const auto& child : children)
    if (auto* found = child->GetComponentInChildren<T>()) return found;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out) const {
  for (const auto& component : components)
    if (component->IsAlive())
      if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
  for (const auto& child : children) child->GetComponentsInChildren(out);
}

template <class T>
T* Component::GetComponent() const {
  return gameObject ? gameObject->GetComponent<T>() : nullptr;
}

}  // namespace platform
