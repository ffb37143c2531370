/*
 * Anchors a canvas's safe area as fractions of that canvas and polls the screen for changes. The
 * last seen orientation, resolution and safe area are shared by the helpers of a thread, and the
 * one at the front of `helpers` compares them in OnUpdate. A difference refreshes the stored
 * value, anchors the registered helpers again and, for orientation and resolution, then tells the
 * listeners, who so find the anchors already set.
 */
#include "screens/CanvasHelper.h"

#include <algorithm>

#include "platform/GameObject.h"

thread_local std::vector<CanvasHelper*> CanvasHelper::helpers;
thread_local platform::Listeners<> CanvasHelper::OnResolutionOrOrientationChanged;
thread_local bool CanvasHelper::screenChangeVarsInitialized = false;
thread_local platform::ScreenOrientation CanvasHelper::lastOrientation = platform::ScreenOrientation::LANDSCAPE_LEFT;
thread_local glm::vec2 CanvasHelper::lastResolution{0.0f};
thread_local platform::Rect CanvasHelper::lastSafeArea;

void CanvasHelper::OnCreate() {
  if (std::find(helpers.begin(), helpers.end(), this) == helpers.end()) helpers.push_back(this);
  canvas = GetComponent<platform::Canvas>();
  rectTransform = GetComponent<platform::RectTransform>();
  safeAreaTransform = nullptr;
  for (const auto& child : GetGameObject()->Children())
    if (child->name == "SafeArea") {
      safeAreaTransform = child->GetComponent<platform::RectTransform>();
      break;
    }
  // Filled by the first canvas alone: a later one overwriting these values could hide a change the
  // front helper has not compared yet.
  if (!screenChangeVarsInitialized) {
    lastOrientation = platform::Screen::Orientation();
    lastResolution = CurrentResolution();
    lastSafeArea = platform::Screen::SafeArea();
    screenChangeVarsInitialized = true;
  }
  ApplySafeArea();
}

void CanvasHelper::OnUpdate() {
  if (helpers.empty() || helpers.front() != this) return;
  if (platform::Screen::IsMobile() && platform::Screen::Orientation() != lastOrientation) OrientationChanged();
  if (!(platform::Screen::SafeArea() == lastSafeArea)) SafeAreaChanged();
  const glm::vec2 resolution = CurrentResolution();
  if (resolution.x != lastResolution.x || resolution.y != lastResolution.y) ResolutionChanged();
}

// The list holds raw pointers, so a helper must leave it before it dies; if it was the front one,
// the next takes over the watching.
void CanvasHelper::OnDestroy() { helpers.erase(std::remove(helpers.begin(), helpers.end(), this), helpers.end()); }

void CanvasHelper::ApplySafeArea() {
  platform::RectTransform* target = safeAreaTransform.Get();
  if (!target) return;
  const platform::Rect safe = platform::Screen::SafeArea();
  const platform::Rect pixels = canvas->PixelRect();
  // On a 1000 by 2000 canvas, a safe area of full width from y 100 with height 1800 gives the
  // anchors (0, 0.05) and (1, 0.95).
  target->anchorMin = {safe.x / pixels.width, safe.y / pixels.height};
  target->anchorMax = {(safe.x + safe.width) / pixels.width, (safe.y + safe.height) / pixels.height};
}

// The anchors are fractions of the screen, so a new screen size moves them off a safe area that kept its pixels:
// every change of the screen anchors the safe areas again.
void CanvasHelper::ApplySafeAreaEverywhere() {
  for (CanvasHelper* helper : helpers) helper->ApplySafeArea();
}

void CanvasHelper::OrientationChanged() {
  lastOrientation = platform::Screen::Orientation();
  // Stored here too, so that a turn which swaps width and height does not also reach
  // ResolutionChanged in the same update and tell the listeners twice.
  lastResolution = CurrentResolution();
  ApplySafeAreaEverywhere();
  OnResolutionOrOrientationChanged.Invoke();
}

void CanvasHelper::SafeAreaChanged() {
  lastSafeArea = platform::Screen::SafeArea();
  ApplySafeAreaEverywhere();
}

void CanvasHelper::ResolutionChanged() {
  lastResolution = CurrentResolution();
  ApplySafeAreaEverywhere();
  OnResolutionOrOrientationChanged.Invoke();
}

glm::vec2 CanvasHelper::CurrentResolution() {
  return {static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height())};
}
