// The collect effect: launches one blue gold coin per unit of a reward from points on the screen to the wallet's
// display, where each coin adds one to the shown count.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

class EffectManageer final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> canvasEffectParent;
  platform::Ref<platform::GameObject> blueGoldPrefab;
  platform::Ref<platform::GameObject> blueGoldPanel;
  std::vector<platform::Ref<platform::GameObject>> blueGoldPoints;

  // All coins in this frame; none for a count of 0 or less.
  void ShowCollectEffect(int count);

  void VisitReferences(platform::RefVisitor& visit) override {
    visit(canvasEffectParent)(blueGoldPrefab)(blueGoldPanel)(blueGoldPoints);
  }
};
