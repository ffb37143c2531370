#include "economy/EffectManageer.h"

#include <algorithm>

#include "core/BlueGoldSum.h"
#include "economy/BlueGold.h"
#include "economy/CanvasPosition.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace {

// Adds `count` to the coins' values in shares that differ by at most one; the remainder goes one each to the first
// coins, so the shares add up to `count` whatever order they land in.
void Share(int count, const std::vector<BlueGold*>& coins) {
  const int n = static_cast<int>(coins.size());
  for (int i = 0; i < n; ++i)
    coins[static_cast<std::size_t>(i)]->value =
        BlueGoldSum::Add(coins[static_cast<std::size_t>(i)]->value, count / n + (i < count % n ? 1 : 0));
}

}  // namespace

std::vector<BlueGold*> EffectManageer::CoinsInFlight() const {
  std::vector<BlueGold*> coins;
  for (const auto& child : canvasEffectParent->Children())
    if (auto* coin = child->GetComponent<BlueGold>(); coin && coin->isThereTarget && child->IsAlive())
      coins.push_back(coin);
  return coins;
}

void EffectManageer::ShowCollectEffect(int count) {
  if (count <= 0) return;
  const std::vector<BlueGold*> flying = CoinsInFlight();
  const int room = MAX_COINS - static_cast<int>(flying.size());
  // With the air full, the coins already on their way carry the new reward too.
  if (room <= 0) {
    Share(count, flying);
    return;
  }
  std::vector<BlueGold*> launched;
  for (int i = std::min(count, room); i > 0; --i) {
    const int point = platform::Random::Range(0, static_cast<int>(blueGoldPoints.size()));
    platform::GameObject& coin = GetScene().Instantiate(*blueGoldPrefab, canvasEffectParent.Get());
    CanvasPosition::Set(coin, CanvasPosition::Get(*blueGoldPoints[point]));
    BlueGold& flight = *coin.GetComponent<BlueGold>();
    flight.value = 0;
    flight.SetTarget(CanvasPosition::Get(*blueGoldPanel));
    launched.push_back(&flight);
  }
  Share(count, launched);
}
