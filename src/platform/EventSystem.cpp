#include "platform/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace platform {

namespace {

// Graphics of one canvas in drawing order; objects with a canvas of their own are drawn by that canvas.
void CollectHits(const GameObject& object, glm::vec2 point, float distance, std::vector<UiRaycastResult>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (!graphic || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect && rect->CanvasRect().Contains(point)) out.push_back({const_cast<GameObject*>(&object), distance});
  }
  for (const auto& child : object.Children())
    if (!child->GetComponent<Canvas>()) CollectHits(*child, point, distance, out);
}

// The hit object, or the nearest object above it, with a living component that takes the hook.
GameObject* FindTaker(GameObject* object, PointerHook hook) {
  for (; object; object = object->Parent())
    for (const auto& component : object->Components())
      if (component->TakesPointer(hook) && component->IsActiveAndEnabled()) return object;
  return nullptr;
}

// Stable and in place, so a ray cast allocates nothing; the lists are a handful of canvases and hits.
template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less less) {
  for (std::size_t i = 1; i < items.size(); ++i)
    for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

template <class Step>
void Send(GameObject* object, PointerHook hook, const PointerEvent& event, Step step) {
  if (!object) return;
  // A step may add or remove components of its own object: walk by index and keep the one being called alive,
  // rather than copy the list on every drag event.
  const std::vector<std::shared_ptr<Component>>& components = object->Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    const std::shared_ptr<Component> component = components[i];
    if (component->TakesPointer(hook) && component->IsActiveAndEnabled()) ((*component).*step)(event);
  }
}

}  // namespace

EventSystem::EventSystem(Scene& scene) : input(scene.System<Input>()) {}

void EventSystem::AddCanvas(Canvas& canvas) { canvases.push_back(&canvas); }

void EventSystem::RemoveCanvas(Canvas& canvas) {
  canvases.erase(std::remove(canvases.begin(), canvases.end(), &canvas), canvases.end());
}

void EventSystem::RaycastAll(glm::vec2 screenPoint, std::vector<UiRaycastResult>& results) {
  results.clear();
  // Later-enabled canvases first among equals, since they lie on top.
  order.assign(canvases.rbegin(), canvases.rend());
  InsertionSort(order, [](const Canvas* a, const Canvas* b) {
    const bool aScreen = a->renderMode == CanvasRenderMode::SCREEN_SPACE;
    const bool bScreen = b->renderMode == CanvasRenderMode::SCREEN_SPACE;
    if (aScreen != bScreen) return aScreen;
    return aScreen && a->sortingOrder > b->sortingOrder;
  });
  for (const Canvas* canvas : order) {
    glm::vec2 point;
    float distance;
    if (!canvas->ScreenToCanvasPoint(screenPoint, point, distance)) continue;
    canvasHits.clear();
    CollectHits(*canvas->GetGameObject(), point, distance, canvasHits);
    results.insert(results.end(), canvasHits.rbegin(), canvasHits.rend());
  }
  // World canvases by distance, nearest first; screen canvases have distance 0 and keep their order.
  InsertionSort(results, [](const UiRaycastResult& a, const UiRaycastResult& b) { return a.distance < b.distance; });
}

GameObject* EventSystem::TopmostHit(glm::vec2 position) {
  RaycastAll(position, hits);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

void EventSystem::OnFrameBegin(const GameTime&) {
  // Input took its turn first: it is the older service, made when this one was.
  if (input.PointerWentDown()) Press(input.PointerPosition());
  if (pressed && input.PointerDelta() != glm::vec2(0.0f)) Move(input.PointerPosition());
  if (pressed && input.PointerWentUp()) Release(input.PointerPosition());
}

void EventSystem::Press(glm::vec2 position) {
  GameObject* hit = TopmostHit(position);
  pressed = true;
  dragging = false;
  pressPosition = dragPosition = position;
  clickTarget = FindTaker(hit, PointerHook::CLICK);
  dragTarget = FindTaker(hit, PointerHook::DRAG);
  Send(FindTaker(hit, PointerHook::DOWN), PointerHook::DOWN, {position, glm::vec2(0.0f)}, &Component::OnPointerDown);
}

void EventSystem::Move(glm::vec2 position) {
  GameObject* target = dragTarget.Get();
  if (!target) return;
  const PointerEvent event{position, position - dragPosition};
  if (!dragging) {
    if (glm::distance(position, pressPosition) < DRAG_THRESHOLD) return;
    dragging = true;
    // A press that became a drag clicks nothing, unless the dragged object is the one that takes the click.
    if (clickTarget.Get() != target) clickTarget = nullptr;
    Send(target, PointerHook::DRAG, event, &Component::OnDragBegin);
  }
  Send(dragTarget.Get(), PointerHook::DRAG, event, &Component::OnDrag);
  dragPosition = position;
}

void EventSystem::Release(glm::vec2 position) {
  GameObject* clicked = clickTarget.Get();
  if (clicked && FindTaker(TopmostHit(position), PointerHook::CLICK) == clicked)
    Send(clicked, PointerHook::CLICK, {position, glm::vec2(0.0f)}, &Component::OnPointerClick);
  if (dragging) Send(dragTarget.Get(), PointerHook::DRAG, {position, glm::vec2(0.0f)}, &Component::OnDragEnd);
  pressed = false;
  dragging = false;
  clickTarget = nullptr;
  dragTarget = nullptr;
}

}  // namespace platform
