#include "economy/EffectManageer.h"

#include "economy/BlueGold.h"
#include "economy/CanvasPosition.h"
#include "platform/Random.h"
#include "platform/Scene.h"

void EffectManageer::ShowCollectEffect(int count) {
  for (int i = 0; i < count; ++i) {
    const int point = platform::Random::Range(0, static_cast<int>(blueGoldPoints.size()));
    platform::GameObject& coin = GetScene().Instantiate(*blueGoldPrefab, canvasEffectParent.Get());
    CanvasPosition::Set(coin, CanvasPosition::Get(*blueGoldPoints[point]));
    coin.GetComponent<BlueGold>()->SetTarget(CanvasPosition::Get(*blueGoldPanel));
  }
}
