// Small user-interface scenes for the tests: a screen canvas, elements placed by pixel rectangle, and a component
// that writes down the pointer events it takes.
#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace testing_support {

constexpr float kUiFrame = 1.0f / 60.0f;

inline platform::GameObject& ScreenCanvas(platform::Scene& scene, const char* name = "Canvas", int sortingOrder = 0) {
  platform::GameObject& object = scene.CreateObject(name);
  object.AddComponent<platform::RectTransform>();
  object.AddComponent<platform::Canvas>().sortingOrder = sortingOrder;
  return object;
}

// An element at a fixed pixel rectangle of its canvas (anchored at the bottom left), with an image to be hit.
inline platform::GameObject& Panel(platform::Scene& scene, const char* name, platform::GameObject& parent, float x,
                                   float y, float width, float height) {
  platform::GameObject& object = scene.CreateObject(name, &parent);
  auto& rect = object.AddComponent<platform::RectTransform>();
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  rect.offsetMin = {x, y};
  rect.offsetMax = {x + width, y + height};
  object.AddComponent<platform::Image>();
  return object;
}

class PointerJournal : public platform::Component {
 public:
  PointerJournal(std::vector<std::string>* journal, std::initializer_list<platform::PointerHook> hooks)
      : journal(journal) {
    TakePointerEvents(hooks);
  }

  void OnPointerDown(const platform::PointerEvent& e) override { Note("down", e); }
  void OnPointerClick(const platform::PointerEvent& e) override { Note("click", e); }
  void OnDragBegin(const platform::PointerEvent& e) override { Note("begin", e); }
  void OnDrag(const platform::PointerEvent& e) override { Note("drag", e); }
  void OnDragEnd(const platform::PointerEvent& e) override { Note("end", e); }

 private:
  void Note(const char* what, const platform::PointerEvent& e) {
    journal->push_back(GetGameObject()->name + "." + what + "@" + std::to_string(static_cast<int>(e.position.x)));
  }
  std::vector<std::string>* journal;
};

// Feeds the pointer as the window and the scripted runner do, one frame per event.
class Pointer {
 public:
  explicit Pointer(platform::Scene& scene) : scene(scene) {}
  void Down(float x, float y) { Frame(&platform::Input::QueuePointerDown, x, y); }
  void Move(float x, float y) { Frame(&platform::Input::QueuePointerMove, x, y); }
  void Up(float x, float y) { Frame(&platform::Input::QueuePointerUp, x, y); }

 private:
  void Frame(void (platform::Input::*queue)(glm::vec2), float x, float y) {
    (scene.System<platform::Input>().*queue)({x, y});
    scene.RunFrame(kUiFrame);
  }
  platform::Scene& scene;
};

}  // namespace testing_support
