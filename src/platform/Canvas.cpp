/*
 * Maps points between the screen and a canvas that either covers the screen or lies as a flat
 * rectangle in the world. In screen space, canvas points are screen pixels; in the world they are
 * local units on the object's z = 0 plane, reached through the main camera. Enabling and disabling
 * keep the scene's event system informed of the canvas.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace platform {

Rect Canvas::PixelRect() const {
  if (renderMode == CanvasRenderMode::SCREEN_SPACE)
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  // Centred on the object: a 4 by 2 canvas spans x from -2 to 2 and y from -1 to 1.
  return {-worldSize.x * 0.5f, -worldSize.y * 0.5f, worldSize.x, worldSize.y};
}

float Canvas::ScaleFactor() const {
  if (renderMode != CanvasRenderMode::SCREEN_SPACE || referenceShortSide <= 0.0f) return 1.0f;
  // Based on the shorter side, so turning the screen keeps the scale: 1080 over a reference of 540
  // gives 2.
  return static_cast<float>(std::min(Screen::Width(), Screen::Height())) / referenceShortSide;
}

bool Canvas::IsLandscape() const {
  return renderMode == CanvasRenderMode::SCREEN_SPACE && Screen::Width() > Screen::Height();
}

bool Canvas::IsNearlySquare() const {
  const int width = Screen::Width(), height = Screen::Height();
  return renderMode == CanvasRenderMode::SCREEN_SPACE &&
         static_cast<float>(std::max(width, height)) <
             NEARLY_SQUARE_ASPECT * static_cast<float>(std::min(width, height));
}

bool Canvas::ScreenToCanvasPoint(glm::vec2 screenPoint, glm::vec2& canvasPoint, float& distance) const {
  if (renderMode == CanvasRenderMode::SCREEN_SPACE) {
    canvasPoint = screenPoint;
    distance = 0.0f;
    return true;
  }
  const Camera* camera = Camera::Main(GetScene());
  if (!camera) return false;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  const glm::mat4 toLocal = glm::inverse(GetGameObject()->LocalToWorld());
  const glm::vec3 origin = toLocal * glm::vec4(ray.origin, 1.0f);
  // The zero w leaves out the translation, since this is a direction.
  const glm::vec3 direction = toLocal * glm::vec4(ray.direction, 0.0f);
  // A ray parallel to the canvas plane never meets it.
  if (std::abs(direction.z) < 1e-9f) return false;
  // With the origin at z -4 and a direction z of 2, the plane is met at 2; a negative result lies
  // behind the ray.
  const float along = -origin.z / direction.z;  // in local units of the ray's local direction
  if (along < 0.0f) return false;
  const glm::vec3 local = origin + direction * along;
  canvasPoint = {local.x, local.y};
  // Measured back in world space, because the object's scale would distort a local length.
  distance = glm::length(glm::vec3(GetGameObject()->LocalToWorld() * glm::vec4(local, 1.0f)) - ray.origin);
  return true;
}

bool Canvas::CanvasToScreenPoint(glm::vec2 canvasPoint, glm::vec2& screenPoint) const {
  if (renderMode == CanvasRenderMode::SCREEN_SPACE) {
    screenPoint = canvasPoint;
    return true;
  }
  const Camera* camera = Camera::Main(GetScene());
  if (!camera) return false;
  const glm::vec3 world = GetGameObject()->LocalToWorld() * glm::vec4(canvasPoint, 0.0f, 1.0f);
  screenPoint = glm::vec2(camera->WorldToScreenPoint(world));
  return true;
}

void Canvas::OnEnable() { GetScene().System<EventSystem>().AddCanvas(*this); }

void Canvas::OnDisable() { GetScene().System<EventSystem>().RemoveCanvas(*this); }

}  // namespace platform
