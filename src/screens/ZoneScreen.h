// What the zone screens share: the camera's flights, looked up when they are created, and the listener binding of
// their buttons.
#pragma once

#include "core/Tags.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "screens/CameraAnimation.h"

class ZoneScreen {
 public:
  ZoneScreen() = delete;

  // The flights of the camera tagged "MainCamera"; null without one.
  static CameraAnimation* FindCameraAnimation(const platform::Scene& scene) {
    const platform::GameObject* camera = scene.FindWithTag(Tags::MAIN_CAMERA);
    return camera ? camera->GetComponent<CameraAnimation>() : nullptr;
  }

  // A click calls `handler` on `screen` for as long as the screen lives.
  template <class Screen>
  static void Listen(const platform::Ref<platform::Button>& button, Screen* screen, void (Screen::*handler)()) {
    if (button) button->onClick.AddListener(WhileAlive(screen, handler));
  }

  static void Show(const platform::Ref<platform::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
  }
  // A widget's object.
  template <class Widget>
  static void Show(const platform::Ref<Widget>& widget, bool shown) {
    if (widget) widget->GetGameObject()->SetActive(shown);
  }
};
