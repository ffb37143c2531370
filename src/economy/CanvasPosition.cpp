#include "economy/CanvasPosition.h"

#include <glm/vec2.hpp>

#include "platform/RectTransform.h"

glm::vec3 CanvasPosition::Get(const platform::GameObject& object) {
  if (const auto* rect = object.GetComponent<platform::RectTransform>()) {
    const glm::vec2 centre = rect->CanvasRect().Center();
    return {centre.x, centre.y, 0.0f};
  }
  return object.Position();
}

void CanvasPosition::Set(platform::GameObject& object, const glm::vec3& position) {
  auto* rect = object.GetComponent<platform::RectTransform>();
  if (!rect) {
    object.SetPosition(position);
    return;
  }
  const glm::vec2 shift = glm::vec2(position) - rect->CanvasRect().Center();
  rect->offsetMin += shift;
  rect->offsetMax += shift;
}
