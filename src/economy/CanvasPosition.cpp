/*
 * Reads and writes positions by one measure, so that a value from Get can be passed to Set even
 * when one object is a widget and the other is not.
 */
#include "economy/CanvasPosition.h"

#include <glm/vec2.hpp>

#include "platform/Canvas.h"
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
  // Offsets are canvas units, which a scaled canvas multiplies.
  const platform::Canvas* canvas = rect->GetCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  // With a scale of 2, moving a centre from 100 to 300 takes a shift of 100 units; adding it to
  // both offsets leaves the size alone.
  const glm::vec2 shift = (glm::vec2(position) - rect->CanvasRect().Center()) / scale;
  rect->offsetMin += shift;
  rect->offsetMax += shift;
}
