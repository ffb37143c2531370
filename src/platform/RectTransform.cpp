/*
 * Resolves an element's anchors and offsets into a rectangle by recursing up the parents to the
 * canvas, with nothing cached, so every call sees the current placements. The canvas also supplies
 * the offset scale and picks which placement applies.
 */
#include "platform/RectTransform.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"

namespace platform {

Rect RectTransform::CanvasRect() const {
  const GameObject* object = GetGameObject();
  if (const Canvas* canvas = object->GetComponent<Canvas>()) return canvas->PixelRect();
  Rect parent;
  for (const GameObject* above = object->Parent(); above; above = above->Parent())
    if (const auto* rect = above->GetComponent<RectTransform>()) {
      parent = rect->CanvasRect();
      // The nearest rectangle suffices, since its own call has already resolved those above it.
      break;
    }
  const glm::vec2 size(parent.width, parent.height);
  const Canvas* canvas = GetCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  const Placement placement = Current(canvas);
  // With a parent at x 100, width 200, both anchors 0.5, offsets -10 and 10 and scale 2, x runs
  // from 180 to 220.
  const glm::vec2 min = parent.Min() + placement.anchorMin * size + placement.offsetMin * scale;
  const glm::vec2 max = parent.Min() + placement.anchorMax * size + placement.offsetMax * scale;
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

RectTransform::Placement RectTransform::Current(const Canvas* canvas) const {
  const bool turned = canvas && canvas->IsLandscape();
  if (canvas && canvas->IsNearlySquare())
    if (const auto& square = turned ? nearlySquareLandscape : nearlySquare) return *square;
  // A nearly square turned screen without its own placement also lands here.
  if (turned && landscape) return *landscape;
  return Own();
}

RectTransform::Placement RectTransform::Placement::MirroredX() const {
  // Min and max swap so that min stays the left edge: anchors 0 and 0.25 become 0.75 and 1.
  return {{1.0f - anchorMax.x, anchorMin.y},
          {1.0f - anchorMin.x, anchorMax.y},
          {-offsetMax.x, offsetMin.y},
          {-offsetMin.x, offsetMax.y}};
}

void RectTransform::Place(const Placement& placement) {
  anchorMin = placement.anchorMin;
  anchorMax = placement.anchorMax;
  offsetMin = placement.offsetMin;
  offsetMax = placement.offsetMax;
}

Canvas* RectTransform::GetCanvas() const {
  for (const GameObject* object = GetGameObject(); object; object = object->Parent())
    if (auto* canvas = object->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

}  // namespace platform
