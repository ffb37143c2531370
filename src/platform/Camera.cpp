/*
 * Converts between screen pixels and world space using the object's position and rotation, the
 * field of view and the frame. The two conversions undo each other's steps, so a change to shift
 * or scale handling must be made in both.
 */
#include "platform/Camera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace platform {

namespace {

// Half the view's extent at distance 1 along the forward: (horizontal, vertical).
glm::vec2 HalfExtent(float fieldOfView, const Camera::Frame& frame) {
  // At 60 degrees and scale 1 this is about 0.577; on a 1920 by 1080 screen the horizontal half is
  // then about 1.026.
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f) * frame.scale;
  const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  return {tanHalf * aspect, tanHalf};
}

}  // namespace

Camera* Camera::Main(const Scene& scene) {
  GameObject* object = scene.FindWithTag("MainCamera");
  return object ? object->GetComponent<Camera>() : nullptr;
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
  const glm::vec2 ndc(2.0f * screenPoint.x / static_cast<float>(Screen::Width()) - 1.0f,
                      2.0f * screenPoint.y / static_cast<float>(Screen::Height()) - 1.0f);
  const glm::vec2 half = HalfExtent(fieldOfView, frame);
  // The shift is taken off here and added in WorldToScreenPoint.
  const glm::vec3 local((ndc.x - frame.shift.x) * half.x, (ndc.y - frame.shift.y) * half.y, 1.0f);
  const GameObject& object = *GetGameObject();
  const glm::vec3 direction = glm::normalize(object.Rotation() * local);
  // `local` has depth 1, so multiplying it unnormalised by the near distance lands on the near
  // plane.
  return {object.Position() + object.Rotation() * local * nearClipPlane, direction};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
  const GameObject& object = *GetGameObject();
  const glm::vec3 local = glm::inverse(object.Rotation()) * (worldPoint - object.Position());
  const glm::vec2 half = HalfExtent(fieldOfView, frame);
  // A point on the camera's own plane has no place on the screen; put it at infinity rather than divide by zero.
  const float depth = local.z != 0.0f ? local.z : 1e-30f;
  const glm::vec2 ndc = glm::vec2(local.x / (depth * half.x), local.y / (depth * half.y)) + frame.shift;
  // Maps -1..1 to pixels: 0 on a 1920 wide screen gives 960. The true depth is returned, not the
  // replacement used for dividing.
  return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(Screen::Width()),
          (ndc.y + 1.0f) * 0.5f * static_cast<float>(Screen::Height()), local.z};
}

}  // namespace platform
