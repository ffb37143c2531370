#include "economy/EffectManageer.h"

#include <algorithm>

#include "economy/BlueGold.h"
#include "economy/CanvasPosition.h"
#include "platform/Random.h"
#include "platform/Scene.h"

void EffectManageer::ShowCollectEffect(int count) {
  const int coins = std::min(count, MAX_COINS);
  for (int i = 0; i < coins; ++i) {
    const int point = platform::Random::Range(0, static_cast<int>(blueGoldPoints.size()));
    platform::GameObject& coin = GetScene().Instantiate(*blueGoldPrefab, canvasEffectParent.Get());
    CanvasPosition::Set(coin, CanvasPosition::Get(*blueGoldPoints[point]));
    BlueGold& flight = *coin.GetComponent<BlueGold>();
    // The remainder goes one each to the first coins, so the shares add up to the reward whatever order they land in.
    flight.value = count / coins + (i < count % coins ? 1 : 0);
    flight.SetTarget(CanvasPosition::Get(*blueGoldPanel));
  }
}
