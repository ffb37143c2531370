/*
 * Finds the pixel at which to point for an object, or says why there is none. Widgets go through
 * their canvas and everything else through the main camera, after a shared check that the object
 * is active.
 */
#include "app/ScreenLocator.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/RectTransform.h"

namespace app {

std::optional<glm::vec2> ScreenLocator::Locate(const platform::Scene& scene, const platform::GameObject& object,
                                               std::string& whyNot) {
  if (!object.ActiveInHierarchy()) {
    whyNot = "is not active";
    return std::nullopt;
  }
  if (const auto* rect = object.GetComponent<platform::RectTransform>()) {
    const platform::Canvas* canvas = rect->GetCanvas();
    glm::vec2 screen;
    // A widget that fails here is refused, not tried as a world object.
    if (canvas && canvas->CanvasToScreenPoint(rect->CanvasRect().Center(), screen)) return screen;
    whyNot = "is on no canvas that the main camera sees";
    return std::nullopt;
  }
  const platform::Camera* camera = platform::Camera::Main(scene);
  if (!camera) {
    whyNot = "cannot be found on the screen: there is no main camera";
    return std::nullopt;
  }
  const glm::vec3 screen = camera->WorldToScreenPoint(object.Position());
  // A point behind the camera can still project to plausible x and y, so depth decides.
  if (screen.z <= 0.0f) {
    whyNot = "is not in front of the main camera";
    return std::nullopt;
  }
  return glm::vec2(screen.x, screen.y);
}

}  // namespace app
