// The collect effect: launches blue gold coins from points on the screen to the wallet's display, where each adds its
// share of the reward to the shown count: one coin per blue gold up to a bound, beyond it shares of more.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

class EffectManageer final : public platform::Component {
 public:
  // Coins in the air for one reward, so a large one costs no more memory than a small one.
  static constexpr int MAX_COINS = 40;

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
