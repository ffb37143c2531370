/*
 * Works out the camera frame that fits the first active land into the space its controls leave.
 * The land's four corners become view directions from the resting pose, the controls become
 * rectangles, and BoardFraming turns both into a frame. With no active land or no lens the default
 * frame is returned.
 */
#include "screens/LevelMapFraming.h"

#include <glm/mat4x4.hpp>

#include "platform/Screen.h"
#include "screens/BoardFraming.h"

platform::Camera::Frame LevelMapFraming::Framed() {
  const platform::GameObject* land = nullptr;
  for (const auto& candidate : lands)
    if (candidate && candidate->ActiveInHierarchy()) {
      land = candidate.Get();
      break;
    }
  if (!land || !lens) return {};
  directions.clear();
  const glm::mat4 world = land->LocalToWorld();
  const glm::quat toCamera = glm::inverse(restRotation);
  for (const glm::vec2 corner :
       {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f), glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, 0.5f)}) {
    const glm::vec3 point(world * glm::vec4(corner.x, 0.0f, corner.y, 1.0f));
    const glm::vec3 local = toCamera * (point - restPosition);
    // A corner at (2, 1, 4) in the camera's space gives the direction (0.5, 0.25). One beside or
    // behind the camera has no such direction and is left out.
    if (local.z > 0.0f) directions.emplace_back(local.x / local.z, local.y / local.z);
  }
  rects.clear();
  for (const auto& control : controls)
    if (control) rects.push_back(control->CanvasRect());
  const glm::vec2 screen(static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height()));
  glm::vec2 low(1e9f), high(-1e9f);
  for (const glm::vec2& direction : directions) {
    low = glm::min(low, direction);
    high = glm::max(high, direction);
  }
  const platform::Rect free = BoardFraming::FreeArea(platform::Screen::SafeArea(), rects, high - low);
  return BoardFraming::Fit(directions, screen, free, lens->fieldOfView, lens->fieldOfView);
}
