// The blacksmith's drag area: dragging on it turns the unit on display, the faster the farther the pointer is from
// where the drag began.
#pragma once

#include <glm/vec2.hpp>

#include "platform/Component.h"

class UpgradeManager;

class OnDragArea final : public platform::Component {
 public:
  // Pixels of pointer distance from the drag's start per degree of turn in each drag event.
  static constexpr float PIXELS_PER_DEGREE = 125.0f;

  platform::Ref<UpgradeManager> upgradeManager;
  glm::vec2 firsPoint{0.0f};
  glm::vec2 lastPoint{0.0f};

  OnDragArea();

  void OnDragBegin(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent& event) override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(upgradeManager); }
};
