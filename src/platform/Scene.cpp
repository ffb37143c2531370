/*
 * Runs one scene: it builds and clones object trees, wakes their components, drives the frame and
 * takes things apart again. A component enters the step lists in Wake, is switched on or off by
 * Refresh alone, and leaves through Retire. Callbacks may create or destroy things at nearly any
 * point, so lists that a frame is walking get null holes instead of erasures, and loops use
 * indices instead of iterators. The holes are closed at the very end of RunFrame, when no step is
 * reading slots.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "platform/Contract.h"
#include "platform/TimeControl.h"
#include "platform/TypeName.h"

namespace platform {

namespace {

// Points references that lead into a cloned hierarchy at the clone's own parts.
class RemapVisitor final : public RefVisitor {
 public:
  // Keeps a reference to the list, so the list must outlive the visitor. A target that is not in
  // it leaves the reference as it was, so links out of the copied tree still lead to the same
  // outside object.
  explicit RemapVisitor(const std::vector<std::pair<const Object*, std::shared_ptr<Object>>>& map) : clones(map) {}

 protected:
  void Visit(RefBase& ref) override {
    const Object* target = ref.Record();
    for (const auto& [original, clone] : clones)
      if (original == target) return Assign(ref, clone);
  }

 private:
  const std::vector<std::pair<const Object*, std::shared_ptr<Object>>>& clones;
};

// A destroyed component keeps its fields readable but no longer keeps anything alive.
class WeakenVisitor final : public RefVisitor {
 protected:
  void Visit(RefBase& ref) override { Weaken(ref); }
};

// The place of one reference among the fields a component lists, counted from 1.
class FieldFinder final : public RefVisitor {
 public:
  explicit FieldFinder(const RefBase& wanted) : wanted(wanted) {}
  std::optional<int> found;

 protected:
  void Visit(RefBase& ref) override {
    ++count;
    // Compares addresses, not targets: two fields may point at the same object, and only the
    // wanted field itself counts.
    if (&ref == &wanted && !found) found = count;
  }

 private:
  const RefBase& wanted;
  int count = 0;
};

// Every scene alive on this thread, for naming the holder of a faulty reference.
std::vector<Scene*>& LiveScenes() {
  static thread_local std::vector<Scene*> scenes;
  return scenes;
}

template <class Visit>
void ForEachInTree(GameObject& object, const Visit& visit) {
  // Parents come before their children.
  visit(object);
  // Steps may add children; every child present when the walk reaches it is visited.
  for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachInTree(object.Child(i), visit);
}

// The active objects of the tree in hierarchy order until `visit` returns true; inactive branches are
// skipped whole. The object found, or null.
template <class Visit>
GameObject* FindActiveInTree(GameObject& object, const Visit& visit) {
  // Tests only the object's own flag, which is enough because the walk never gets below an
  // inactive ancestor.
  if (!object.ActiveSelf()) return nullptr;
  if (visit(object)) return &object;
  for (std::size_t i = 0; i < object.ChildCount(); ++i)
    if (GameObject* found = FindActiveInTree(object.Child(i), visit)) return found;
  return nullptr;
}

}  // namespace

Scene::Scene() { LiveScenes().push_back(this); }

// The scene leaves the live list last, so DescribeHolder can still search it while destroy steps
// run.
Scene::~Scene() {
  DestroyAll(roots);
  DestroyAll(templates);
  pendingDestruction.clear();
  std::erase(LiveScenes(), this);
}

std::string Scene::DescribeHolder(const RefBase& ref) {
  std::string holder;
  const auto search = [&](GameObject& object) {
    for (const auto& component : object.Components()) {
      if (!holder.empty() || !component) return;
      Component& holding = *component;
      FieldFinder finder(ref);
      holding.VisitReferences(finder);
      if (finder.found)
        holder =
            "field " + std::to_string(*finder.found) + " of " + TypeName(typeid(holding)) + " on '" + object.name + "'";
    }
  };
  for (Scene* scene : LiveScenes()) {
    for (const auto& root : scene->roots) ForEachInTree(*root, search);
    for (const auto& root : scene->templates) ForEachInTree(*root, search);
  }
  return holder;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  // Without a parent the object belongs to the scene; with one it takes over the parent's side,
  // which Adopt then checks.
  auto object = std::make_shared<GameObject>(*this, std::move(name), parent ? parent->IsInScene() : true);
  // Taken before the move, which leaves `object` empty.
  GameObject& result = *object;
  Adopt(std::move(object), parent);
  return result;
}

GameObject& Scene::CreateTemplate(std::string name) {
  auto object = std::make_shared<GameObject>(*this, std::move(name), false);
  templates.push_back(object);
  return *object;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
  return Clone(original, parent, nullptr);
}

GameObject& Scene::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
  const Placement placement{position, rotation};
  return Clone(original, parent, &placement);
}

// Works in a fixed order: copy the tree, redirect its references, attach it, place it, then wake
// it. Creation steps therefore meet a finished hierarchy whose references already lead to its own
// parts.
GameObject& Scene::Clone(const GameObject& original, GameObject* parent, const Placement* placement) {
  PLATFORM_EXPECT(&original.GetScene() == this, "a scene clones only its own objects and templates");
  PLATFORM_EXPECT(!parent || &parent->GetScene() == this, "a clone is parented in its own scene");
  std::vector<std::pair<const Object*, std::shared_ptr<Object>>> clones;
  auto clone = CloneTree(original, parent ? parent->IsInScene() : true, clones);
  // Runs only after the whole tree is copied, since a component may refer to a part that is copied
  // later than itself.
  RemapVisitor remap(clones);
  for (const auto& [source, copy] : clones)
    if (auto* component = dynamic_cast<Component*>(copy.get())) component->VisitReferences(remap);
  GameObject& result = *clone;
  // Attached only now, so cloning an object under itself does not copy the clone into itself.
  Adopt(std::move(clone), parent);
  // Placed before any of its steps run, so creation-time code sees where it stands.
  if (placement) {
    result.SetPosition(placement->position);
    result.SetRotation(placement->rotation);
  }
  // Parts of a template never wake here; only clones that land in the scene do.
  if (result.IsInScene()) ActivateTree(result);
  return result;
}

// Copies the object, its live components and its children depth first, and records each original
// beside its copy in `clones` for the remapping. No component step runs here.
std::shared_ptr<GameObject> Scene::CloneTree(const GameObject& original, bool inScene,
                                             std::vector<std::pair<const Object*, std::shared_ptr<Object>>>& clones) {
  auto clone = std::make_shared<GameObject>(*this, original.name, inScene);
  clone->tag = original.tag;
  // Needs the tag already copied, and does nothing for clones that go into a template.
  RememberTag(*clone);
  clone->layer = original.layer;
  clone->localPosition = original.localPosition;
  clone->localRotation = original.localRotation;
  clone->localScale = original.localScale;
  clone->activeSelf = original.activeSelf;
  clones.emplace_back(&original, clone);
  for (const auto& component : original.components) {
    if (!component->IsAlive()) continue;
    auto copy = component->cloner(*component);
    copy->cloner = component->cloner;
    copy->concreteType = component->concreteType;
    copy->steps = component->steps;
    copy->gameObject = clone.get();
    clone->components.push_back(copy);
    // `componentTypes` runs parallel to `components`, so both grow together.
    clone->componentTypes.push_back(copy->concreteType);
    clones.emplace_back(component.get(), std::move(copy));
  }
  for (const auto& child : original.children) {
    auto childClone = CloneTree(*child, inScene, clones);
    childClone->parent = clone.get();
    clone->children.push_back(std::move(childClone));
  }
  return clone;
}

void Scene::DestroyAll(std::vector<std::shared_ptr<GameObject>>& list) {
  // Takes the last tree first and reads the list afresh each round, because destroying a tree
  // removes it from this very list.
  while (!list.empty()) {
    const std::size_t before = list.size();
    DestroyObjectNow(*list.back());
    // A tree the destruction cannot find in its own list would be destroyed for ever.
    PLATFORM_EXPECT(list.size() < before, "every object lies in the list of the world it belongs to");
  }
}

void Scene::Adopt(std::shared_ptr<GameObject> object, GameObject* parent) {
  PLATFORM_EXPECT(object->inScene == (parent ? parent->inScene : true),
                  "live objects hang under live parents or at the scene's roots, template parts under templates");
  object->parent = parent;
  if (parent)
    parent->children.push_back(std::move(object));
  else
    roots.push_back(std::move(object));
}

// Takes the object out of the one list that holds it and hands its ownership to the caller. A
// caller that drops the result may end the object's life, which is why DestroyObjectNow holds its
// own pointer.
std::shared_ptr<GameObject> Scene::Release(GameObject& object) {
  auto& siblings = object.parent ? object.parent->children : (object.inScene ? roots : templates);
  auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
  PLATFORM_EXPECT(found != siblings.end(), "an object lies among its parent's children or in its world's list");
  std::shared_ptr<GameObject> owned = std::move(*found);
  siblings.erase(found);
  object.parent = nullptr;
  return owned;
}

// Creates a component once: later calls return at the flag. It is registered before OnCreate runs,
// so a component that destroys itself there already has a slot for Retire to clear.
void Scene::Wake(Component& component) {
  if (component.created || !component.IsAlive()) return;
  component.created = true;
  component.slot = components.size();
  components.push_back(&component);
  componentSteps.push_back(component.steps);
  // New slots are always the highest so far, which keeps each step's list ascending and so in
  // creation order.
  for (std::size_t step = 0; step < stepSlots.size(); ++step)
    if (component.steps & (1u << step)) stepSlots[step].push_back(component.slot);
  component.OnCreate();
}

// Compares whether the component should run with whether it does, and calls OnEnable or OnDisable
// only on a change, so repeated calls are harmless. Whoever alters one of the conditions has to
// call this afterwards.
void Scene::Refresh(Component& component) {
  GameObject* object = component.gameObject;
  const bool shouldRun = component.IsAlive() && component.created && component.enabled && object && object->IsAlive() &&
                         object->IsInScene() && object->ActiveInHierarchy();
  if (shouldRun == component.activeInScene) return;
  // Set before the callback, so a nested Refresh from inside it sees the new state and does not
  // call it twice.
  component.activeInScene = shouldRun;
  if (shouldRun) {
    // A component switched off and on again before its first run is still queued, so it is not
    // added a second time.
    if (!component.started && !component.pendingStart) {
      component.pendingStart = true;
      pendingStarts.push_back(&component);
    }
    component.OnEnable();
  } else {
    component.OnDisable();
  }
}

void Scene::ActivateTree(GameObject& object) {
  if (!object.ActiveInHierarchy()) return;
  for (std::size_t i = 0; i < object.components.size(); ++i) {
    // Keep the component alive even if one of its own steps removes it.
    std::shared_ptr<Component> component = object.components[i];
    Wake(*component);
    Refresh(*component);
  }
  for (std::size_t i = 0; i < object.children.size(); ++i) ActivateTree(*object.children[i]);
}

// Unlike ActivateTree this wakes nothing and also enters inactive branches, so it can switch
// components off.
void Scene::RefreshTree(GameObject& object) {
  for (std::size_t i = 0; i < object.components.size(); ++i) Refresh(*object.components[i]);
  for (std::size_t i = 0; i < object.children.size(); ++i) RefreshTree(*object.children[i]);
}

void Scene::Destroy(Object& target, float delaySeconds) {
  // Negative delays count as zero. At game time 10 a delay of 0.5 gives 10.5, and the first frame
  // whose time reaches that destroys the target. Game time stands still while paused, and so does
  // the wait.
  pendingDestruction.push_back({Ref<Object>(&target), time.time + std::max(0.0f, delaySeconds)});
}

void Scene::DestroyImmediate(Object& target) {
  if (auto* object = dynamic_cast<GameObject*>(&target))
    DestroyObjectNow(*object);
  else if (auto* component = dynamic_cast<Component*>(&target))
    DestroyComponentNow(*component);
}

// Destroys the tree in passes over all of it: mark as gone, disable, run destroy steps, retire,
// and finally detach. A nested call for any part of the tree returns at once, because the first
// pass has already marked it.
void Scene::DestroyObjectNow(GameObject& object) {
  if (!object.IsAlive()) return;
  // Release gives up the list's ownership, so this pointer keeps the object valid until the method
  // returns.
  const auto keep = object.shared_from_this();
  // Disable the whole tree first, then destroy: a component's destroy step may still read its siblings.
  ForEachInTree(object, [this](GameObject& o) {
    // Has to come before the flag is cleared, as ForgetTag ignores objects that are no longer
    // alive.
    ForgetTag(o);
    o.Object::alive = false;
  });
  ForEachInTree(object, [this](GameObject& o) {
    for (std::size_t i = 0; i < o.components.size(); ++i) Refresh(*o.components[i]);
  });
  ForEachInTree(object, [](GameObject& o) {
    // Components that never woke, such as those of a template, get no destroy step.
    for (std::size_t i = 0; i < o.components.size(); ++i)
      if (o.components[i]->created) o.components[i]->OnDestroy();
  });
  ForEachInTree(object, [this](GameObject& o) {
    for (const auto& component : o.components) Retire(*component);
  });
  Release(object);
}

void Scene::DestroyComponentNow(Component& component) {
  if (!component.IsAlive() || !component.gameObject) return;
  const auto keep = component.shared_from_this();
  // Fetched now because Retire clears the component's link to its object.
  GameObject& object = *component.gameObject;
  // With this flag cleared, Refresh finds that the component should not run and calls OnDisable if
  // it was active.
  component.Object::alive = false;
  Refresh(component);
  if (component.created) component.OnDestroy();
  Retire(component);
  auto& list = object.components;
  // Searched only after the callbacks, which may have changed the list and moved the component's
  // position.
  const auto at = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (at == list.end()) return;
  object.componentTypes.erase(object.componentTypes.begin() + (at - list.begin()));
  list.erase(at);
}

// Cuts a component's ties to the scene: routines, step slot, queued start, strong references and
// its object. It calls none of the component's steps; the callers do that first.
void Scene::Retire(Component& component) {
  component.Object::alive = false;
  routines.StopAll(&component);
  if (component.created && component.slot < components.size() && components[component.slot] == &component) {
    // Leaves a hole instead of erasing, since erasing would shift the slots that stepSlots and a
    // running step rely on.
    components[component.slot] = nullptr;
    componentSteps[component.slot] = 0;
    ++componentHoles;
  }
  if (component.pendingStart) {
    // Nulled in place for the same reason: RunStarts may be walking this list.
    std::replace(pendingStarts.begin(), pendingStarts.end(), &component, static_cast<Component*>(nullptr));
    component.pendingStart = false;
  }
  WeakenVisitor weaken;
  component.VisitReferences(weaken);
  component.gameObject = nullptr;
}

void Scene::RememberTag(GameObject& object) {
  if (!object.inScene || !object.IsAlive() || object.tag == GameObject::UNTAGGED) return;
  auto& holders = tagged.try_emplace(object.tag).first->second;
  // Each object remembers its position among the holders, so ForgetTag removes it without a
  // search.
  object.tagSlot = holders.size();
  holders.push_back(&object);
}

// Must run while the object still has its old tag and is alive, or the index would keep a stale
// pointer.
void Scene::ForgetTag(GameObject& object) {
  if (!object.inScene || !object.IsAlive() || object.tag == GameObject::UNTAGGED) return;
  const auto found = tagged.find(object.tag);
  if (found == tagged.end()) return;
  auto& holders = found->second;
  // Fills the gap with the last holder. From A, B, C, removing A leaves C, B, and C's slot becomes
  // 0. The holders are therefore in no particular order.
  holders[object.tagSlot] = holders.back();
  holders[object.tagSlot]->tagSlot = object.tagSlot;
  holders.pop_back();
  if (holders.empty()) tagged.erase(found);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  // Untagged objects are not indexed, so a lookup for them goes straight to the walk.
  if (tag != GameObject::UNTAGGED) {
    const auto found = tagged.find(tag);
    if (found == tagged.end()) return nullptr;
    GameObject* only = nullptr;
    bool several = false;
    // Counts active holders up to the second. With one active and two inactive, that one is the
    // answer without a walk; with none active the result is null.
    for (GameObject* holder : found->second) {
      if (!holder->ActiveInHierarchy()) continue;
      several = only != nullptr;
      if (several) break;
      only = holder;
    }
    if (!several) return only;
  }
  // Several hold it: the first in hierarchy order wins.
  for (const auto& root : roots)
    if (GameObject* found = FindActiveInTree(*root, [&](const GameObject& o) { return o.tag == tag; })) return found;
  return nullptr;
}

void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  for (const auto& root : roots)
    FindActiveInTree(*root, [&](GameObject& o) {
      if (o.tag == tag) out.push_back(&o);
      // Returning false keeps the walk going through all active objects. `out` is added to, not
      // cleared.
      return false;
    });
}

template <void (Component::*Step)(), unsigned char Taken>
void Scene::RunStep() {
  static_assert(std::has_single_bit(Taken) && Taken <= LATE_STEP, "one step at a time");
  // The bit's position is the list's index, as in Wake: a bit of value 4 picks list 2.
  const std::vector<std::size_t>& slots = stepSlots[static_cast<std::size_t>(std::countr_zero(Taken))];
  // Components created during the step join from the next frame on; the list may grow meanwhile.
  const std::size_t count = slots.size();
  for (std::size_t k = 0; k < count; ++k) {
    // Read anew for each slot, as an earlier callback may have grown the list or left a hole here.
    Component* component = components[slots[k]];
    // A component woken before its first run is skipped until RunStarts has marked it as started.
    if (component && component->activeInScene && component->started) (component->*Step)();
  }
}

void Scene::RunStarts() {
  // Components enabled by a first-run step also start before this frame's per-frame steps.
  for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
    Component* component = pendingStarts[i];
    if (!component) continue;
    // Cleared even if the component is now inactive, so that enabling it later queues it again.
    component->pendingStart = false;
    if (component->activeInScene && !component->started) {
      component->started = true;
      component->OnStart();
    }
  }
  pendingStarts.clear();
}

void Scene::RunDueDestruction() {
  // Destroy steps may ask for more destruction; that too happens in this frame when due.
  for (std::size_t i = 0; i < pendingDestruction.size(); ++i) {
    if (pendingDestruction[i].at > time.time) continue;
    // Copied out before the call, because destroy steps may append to the list and move its
    // entries.
    Object* target = pendingDestruction[i].target.Get();
    pendingDestruction[i].target.Reset();
    if (target) DestroyImmediate(*target);
  }
  pendingDestruction.erase(std::remove_if(pendingDestruction.begin(), pendingDestruction.end(),
                                          [](const PendingDestruction& p) { return !p.target; }),
                           pendingDestruction.end());
}

void Scene::CompactComponents() {
  // Steps skip the holes; closing them once they are a quarter of the list keeps a removal's share small.
  if (componentHoles == 0 || componentHoles * 4 < components.size()) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (!components[i]) continue;
    // Moves survivors down without changing their order, so they still run in creation order.
    components[kept] = components[i];
    componentSteps[kept] = componentSteps[i];
    components[kept]->slot = kept;
    ++kept;
  }
  components.resize(kept);
  componentSteps.resize(kept);
  componentHoles = 0;
  // All slot numbers may have changed, so the step lists are rebuilt from scratch.
  for (std::size_t step = 0; step < stepSlots.size(); ++step) {
    stepSlots[step].clear();
    for (std::size_t i = 0; i < kept; ++i)
      if (componentSteps[i] & (1u << step)) stepSlots[step].push_back(i);
  }
}

void Scene::RunFrame(float deltaTime) { RunFrame(deltaTime, deltaTime); }

void Scene::RunFrame(float deltaTime, float unscaledDeltaTime) {
  // The upper limit also bounds how many fixed steps one long frame can trigger.
  const float delta = System<TimeControl>().Paused() ? 0.0f : std::clamp(deltaTime, 0.0f, GameTime::MAX_DELTA_TIME);
  ++time.frameCount;
  time.deltaTime = delta;
  time.unscaledDeltaTime = std::clamp(unscaledDeltaTime, 0.0f, GameTime::MAX_DELTA_TIME);
  time.time += delta;
  for (std::size_t i = 0; i < systems.size(); ++i) systems[i].second->OnFrameBegin(time);

  // Tolerance so that frame times that add up to a whole step count as one.
  constexpr double kStepTolerance = 1e-6;
  fixedAccumulator += delta;
  // If a step were 0.02, a frame of 0.05 would run two and carry 0.01 over. A step granted by the
  // tolerance leaves a tiny negative remainder, so no time is gained in the long run.
  while (fixedAccumulator + kStepTolerance >= GameTime::FIXED_DELTA_TIME) {
    fixedAccumulator -= GameTime::FIXED_DELTA_TIME;
    time.fixedTime += GameTime::FIXED_DELTA_TIME;
    RunStep<&Component::OnFixedUpdate, FIXED_STEP>();
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i].second->OnAfterFixedStep(time);
  }
  // Comes after the fixed steps, so a component's first run precedes its first per-frame step, and
  // its fixed steps begin no earlier than the next frame.
  RunStarts();
  for (std::size_t i = 0; i < systems.size(); ++i) systems[i].second->OnBeforeUpdate(time);
  RunStep<&Component::OnUpdate, UPDATE_STEP>();
  routines.ResumeDue(time);
  RunStep<&Component::OnLateUpdate, LATE_STEP>();
  routines.ResumeEndOfFrame(time);
  RunDueDestruction();
  // Last, once no step is reading slots, and after the destruction that may just have made holes.
  CompactComponents();
}

}  // namespace platform
