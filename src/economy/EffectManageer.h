// The collect effect: launches blue gold coins from points on the screen to the wallet's display, where each adds its
// share of the reward to the shown count: one coin per blue gold up to a bound on the coins in the air, beyond it
// shares of more.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

class BlueGold;

class EffectManageer final : public platform::Component {
 public:
  // Coins in the air at once, whatever the rewards that fly together, so large or many rewards cost no more memory
  // than a small one.
  static constexpr int MAX_COINS = 40;

  platform::Ref<platform::GameObject> canvasEffectParent;
  platform::Ref<platform::GameObject> blueGoldPrefab;
  platform::Ref<platform::GameObject> blueGoldPanel;
  std::vector<platform::Ref<platform::GameObject>> blueGoldPoints;

  // All coins in this frame; none for a count of 0 or less. When the air is full, the coins in flight carry the
  // count in shares.
  void ShowCollectEffect(int count);
  // The coins launched that have not landed yet.
  std::vector<BlueGold*> CoinsInFlight() const;

  void VisitReferences(platform::RefVisitor& visit) override {
    visit(canvasEffectParent)(blueGoldPrefab)(blueGoldPanel)(blueGoldPoints);
  }
};
