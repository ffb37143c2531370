// Where a press on the level map lands. A marker's hit area is the screen rectangle its collider's box is drawn in
// (the box holds the marker and its number), grown about its middle to a thumb's size where it is smaller; where
// the areas of neighbours meet, the marker whose middle is nearest the press wins, so a press opens the marker
// drawn under it and never the one behind or before it.
#pragma once

#include <glm/vec2.hpp>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Rect.h"

class LevelMarkerHits {
 public:
  LevelMarkerHits() = delete;

  // The marker's hit area on the screen, at least `smallest` pixels wide and high.
  static platform::Rect HitArea(const platform::Camera& lens, const platform::GameObject& marker, float smallest);
  // Of the active markers among `group`'s children that carry a collider, the one whose hit area holds `press` and
  // whose middle is nearest it; null when no area holds it.
  static const platform::GameObject* MarkerAt(const platform::Camera& lens, const platform::GameObject& group,
                                              glm::vec2 press, float smallest);
};
