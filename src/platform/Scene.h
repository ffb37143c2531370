// The one scene: owns every object and template, runs the frame and destroys what goes.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/GameTime.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneSystem.h"

namespace platform {

class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  // Destroys every object as a destruction at once would, so component steps still run.
  ~Scene();

  // A new object in the scene, or part of a template when the parent belongs to one.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A template: an object hierarchy outside the scene, only ever cloned.
  GameObject& CreateTemplate(std::string name);
  // Deep copy; references inside the copied hierarchy point to the clone's own parts.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          GameObject* parent = nullptr);

  // At the end of the frame, or at the end of the first frame after `delaySeconds` of game time.
  void Destroy(Object& target, float delaySeconds = 0.0f);
  void DestroyImmediate(Object& target);

  // The first active object with the tag, in hierarchy order.
  GameObject* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots; }
  const std::vector<std::shared_ptr<GameObject>>& Templates() const { return templates; }
  // Which field of which component of which object of a living scene is `ref`, e.g.
  // "field 2 of OnGameEnd on 'Canvas'"; empty when no scene holds it.
  static std::string DescribeHolder(const RefBase& ref);

  // One frame: fixed steps, first-run steps, per-frame steps, routines, after-frame steps,
  // end-of-frame routines, deferred destruction.
  void RunFrame(float deltaTime);
  // The same, when the frame stands for `unscaledDeltaTime` real seconds (none for the extra frames of a fast
  // game); paused by the TimeControl, game time stands still.
  void RunFrame(float deltaTime, float unscaledDeltaTime);
  const GameTime& Time() const { return time; }
  // The fixed steps count afresh from here: the next comes a whole step of game time on, whatever the frames
  // before left over, so that what starts now (a battle) meets the same steps however long the scene ran before.
  void RestartFixedSteps() { fixedAccumulator = 0.0; }
  RoutineScheduler& Routines() { return routines; }
  // Grows whenever an object in the scene changes layer: what caches layers knows when to look again.
  std::uint64_t LayerChanges() const { return layerChanges; }

  // The scene's one service of type T, made on first use from the scene (`T(Scene&)`); services
  // outlive every object, so components may leave them while they are destroyed. They take their turns in the
  // frame in the fixed order of ServiceOrder, not in the order they were first asked for.
  template <class T>
  T& System();

 private:
  friend class Component;
  friend class GameObject;

  struct Placement {
    glm::vec3 position;
    glm::quat rotation;
  };
  struct PendingDestruction {
    Ref<Object> target;
    double at;
  };

  void Wake(Component& component);
  void Refresh(Component& component);
  void ActivateTree(GameObject& object);
  void RefreshTree(GameObject& object);
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void Retire(Component& component);
  GameObject& Clone(const GameObject& original, GameObject* parent, const Placement* placement);
  std::shared_ptr<GameObject> CloneTree(const GameObject& original, bool inScene,
                                        std::vector<std::pair<const Object*, std::shared_ptr<Object>>>& clones);
  void Adopt(std::shared_ptr<GameObject> object, GameObject* parent);
  void DestroyAll(std::vector<std::shared_ptr<GameObject>>& list);
  // The index of tagged objects in the scene, which lets a lookup of a tag that one object carries skip the walk.
  void RememberTag(GameObject& object);
  void ForgetTag(GameObject& object);
  std::shared_ptr<GameObject> Release(GameObject& object);
  void RunStarts();
  void RunDueDestruction();
  void CompactComponents();
  template <void (Component::*Step)(), unsigned char Taken>
  void RunStep();

  // Declared first: destroyed after the objects.
  std::vector<std::pair<const void*, std::unique_ptr<SceneSystem>>> systems;
  std::vector<std::shared_ptr<GameObject>> roots;
  std::map<std::string, std::vector<GameObject*>, std::less<>> tagged;
  std::vector<std::shared_ptr<GameObject>> templates;
  std::vector<Component*> components;         // created components in creation order; null where one went
  std::vector<unsigned char> componentSteps;  // parallel to `components`: the steps each takes
  // Per step (fixed, per-frame, after-frame), the slots in `components` of those that take it, ascending: a step
  // visits its own takers only, not every widget of the interface.
  std::array<std::vector<std::size_t>, 3> stepSlots;
  std::size_t componentHoles = 0;
  std::vector<Component*> pendingStarts;
  std::vector<PendingDestruction> pendingDestruction;
  RoutineScheduler routines;
  GameTime time;
  double fixedAccumulator = 0.0;
  std::uint64_t layerChanges = 0;
};

template <class T>
T& Scene::System() {
  static_assert(std::is_base_of_v<SceneSystem, T>, "scene services derive from platform::SceneSystem");
  static constexpr char key = 0;  // one per service type
  for (const auto& [type, system] : systems)
    if (type == &key) return static_cast<T&>(*system);
  auto made = std::make_unique<T>(*this);
  T& result = *made;
  // A service may ask for others while it is made, so its place is found only now.
  const auto place = std::find_if(systems.begin(), systems.end(),
                                  [&](const auto& other) { return other.second->Order() > result.Order(); });
  systems.emplace(place, &key, std::move(made));
  return result;
}

}  // namespace platform
