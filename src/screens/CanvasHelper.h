// Keeps a canvas's child "SafeArea" inside the screen's safe area; the first registered helper watches the screen
// for new orientations, resolutions and safe areas on behalf of all of them.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Listeners.h"
#include "platform/Rect.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

class CanvasHelper final : public platform::Component {
 public:
  // Class-wide for the thread: they live for the whole run and survive every canvas, while the battles a tool
  // fights on other threads keep canvases of their own.
  static thread_local std::vector<CanvasHelper*> helpers;
  static thread_local platform::Listeners<> OnResolutionOrOrientationChanged;
  static thread_local bool screenChangeVarsInitialized;
  static thread_local platform::ScreenOrientation lastOrientation;
  static thread_local glm::vec2 lastResolution;
  static thread_local platform::Rect lastSafeArea;

  platform::Ref<platform::Canvas> canvas;
  platform::Ref<platform::RectTransform> rectTransform;
  platform::Ref<platform::RectTransform> safeAreaTransform;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void ApplySafeArea();
  static void OrientationChanged();
  static void SafeAreaChanged();
  static void ResolutionChanged();

  void VisitReferences(platform::RefVisitor& visit) override { visit(canvas)(rectTransform)(safeAreaTransform); }

 private:
  static glm::vec2 CurrentResolution();
  static void ApplySafeAreaEverywhere();
};
