// Composes the Hint: its button on the level's scroll, beside the battle button, and on the defeat panel, and the
// component that offers them.
#pragma once

#include <memory>

#include "platform/Scene.h"

class DeskManager;
class GhostArmy;
class HintOffer;
class IHintArmies;
class LevelManager;
class OnGameEnd;
class OnLevel;

namespace content {

struct HintWiring {
  platform::GameObject* canvas = nullptr;
  OnLevel* onLevel = nullptr;
  OnGameEnd* onGameEnd = nullptr;
  GhostArmy* ghostArmy = nullptr;
  DeskManager* deskManager = nullptr;
  LevelManager* levelManager = nullptr;
  std::shared_ptr<IHintArmies> hintArmies;  // none: no level has a hint
};

class HintLayout {
 public:
  HintLayout() = delete;

  // Both buttons start hidden.
  static HintOffer& Build(platform::Scene& scene, const HintWiring& wiring);
};

}  // namespace content
