/*
 * Links a component to its scene through its object: enabling, routines and scene access all go
 * that way, while named events are answered from the component's own list.
 */
#include "platform/Component.h"

#include "platform/Contract.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace platform {

Scene& Component::GetScene() const {
  PLATFORM_EXPECT(gameObject, "a component has a scene only once it is added to an object");
  return gameObject->GetScene();
}

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  // Before creation only the flag is stored.
  if (gameObject && created) gameObject->GetScene().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Scene& scene = GetScene();
  // The component is passed as owner, which StopAllRoutines later uses to pick out its routines.
  return scene.routines.Start(std::move(routine), this, scene.time);
}

void Component::StopRoutine(RoutineHandle handle) { GetScene().routines.Stop(handle); }

void Component::StopAllRoutines() { GetScene().routines.StopAll(this); }

bool Component::CallEvent(std::string_view name) {
  // With duplicate names, only the first one registered runs.
  for (const auto& event : events)
    if (event.name == name) {
      (this->*event.operation)();
      return true;
    }
  return false;
}

}  // namespace platform
