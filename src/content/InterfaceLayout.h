// Composes the interface root (the object tagged "Canvas" that carries the screen components), its widgets, and
// the camera with its controls.
#pragma once

#include "platform/Scene.h"

class CameraRotater;
class CameraZoomer;
class UIGold;
class WarningManager;

namespace content {

struct InterfaceParts {
  platform::GameObject* canvas = nullptr;
  platform::GameObject* mainCamera = nullptr;
  UIGold* uiGold = nullptr;
  WarningManager* warningManager = nullptr;
  CameraRotater* cameraRotater = nullptr;
  CameraZoomer* cameraZoomer = nullptr;
};

class InterfaceLayout {
 public:
  InterfaceLayout() = delete;
  // Everything is wired while inactive and switched on at the end, camera first.
  static InterfaceParts Build(platform::Scene& scene);
};

}  // namespace content
