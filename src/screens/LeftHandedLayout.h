// Mirrors the battle screen's controls left to right while the screen is wider than tall and the player chose the
// left-handed layout, so the thumb that holds the phone reaches them.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

class LeftHandedLayout final : public platform::Component {
 public:
  // Each is mirrored in its parent's rectangle, with everything inside it.
  std::vector<platform::Ref<platform::GameObject>> roots;

  void OnUpdate() override;
  bool Mirrored() const { return mirrored; }

  void VisitReferences(platform::RefVisitor& visit) override { visit(roots); }

 private:
  bool mirrored = false;
};
