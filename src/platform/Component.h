// Base of every behaviour attached to a scene object; the scene calls its steps.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/PointerEvent.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {

class Collider;
class GameObject;
class Scene;

// One address per component type: lookups of final types compare it instead of casting.
template <class T>
inline constexpr char ComponentTypeKey = 0;

// The repeating steps a component type takes, so the frame visits only the components that take each.
enum ComponentSteps : unsigned char { FIXED_STEP = 1, UPDATE_STEP = 2, LATE_STEP = 4 };

class Component : public Object {
 public:
  ~Component() override = default;

  // Null once the component was removed or its object destroyed.
  GameObject* GetGameObject() const { return gameObject; }
  Scene& GetScene() const;
  template <class T>
  T* GetComponent() const;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, created, and its object active in the scene.
  bool IsActiveAndEnabled() const { return activeInScene; }

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Animation events call operations by name; false when this component does not answer the name.
  bool CallEvent(std::string_view name);
  bool TakesPointer(PointerHook hook) const { return (pointerHooks & static_cast<unsigned>(hook)) != 0; }

  // Steps the scene runs; all empty here.
  virtual void OnCreate() {}  // when created or cloned into the scene, also while disabled
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}  // once, before the first per-frame step
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnTriggerBegin(Collider&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual void OnDestroy() {}

  // Lists every reference field once, for cloning and for breaking cycles when the object goes.
  virtual void VisitReferences(RefVisitor&) {}

 protected:
  Component() = default;
  // A copy keeps the authored state (fields, enabled flag, answered events) but none of the
  // scene's bookkeeping; the clone gets its own.
  Component(const Component& other)
      : Object(other), enabled(other.enabled), events(other.events), pointerHooks(other.pointerHooks) {}
  Component& operator=(const Component&) = delete;

  template <class C>
  void AnswerEvent(std::string name, void (C::*operation)()) {
    events.push_back({std::move(name), static_cast<void (Component::*)()>(operation)});
  }
  // Called in the constructor, like AnswerEvent: only these pointer hooks are routed to the component.
  void TakePointerEvents(std::initializer_list<PointerHook> hooks) {
    for (PointerHook hook : hooks) pointerHooks |= static_cast<unsigned>(hook);
  }

 private:
  friend class GameObject;
  friend class Scene;
  using Cloner = std::shared_ptr<Component> (*)(const Component&);
  struct Event {
    std::string name;
    void (Component::*operation)();
  };

  GameObject* gameObject = nullptr;
  Cloner cloner = nullptr;
  const void* concreteType = nullptr;                          // ComponentTypeKey of the type AddComponent made
  unsigned char steps = FIXED_STEP | UPDATE_STEP | LATE_STEP;  // ComponentSteps its type overrides
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool activeInScene = false;
  bool pendingStart = false;
  std::size_t slot = 0;  // place in the scene's list of components
  std::vector<Event> events;
  unsigned pointerHooks = 0;
};

}  // namespace platform
