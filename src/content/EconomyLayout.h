// Composes the player's economy: the unit purchase panel with the hand that buys, moves and sells units on the
// board, the wallet with its collect effect, and the blacksmith with its panel.
#pragma once

#include "content/Battlefield.h"
#include "platform/Scene.h"

class DummyUnitCreation;
class EffectManageer;
class GoldManager;
class OnUpgrade;
class UnitSelection;
class UpgradeManager;
namespace VoGameData {
class GameDataController;
}

namespace content {

struct EconomyParts {
  GoldManager* goldManager = nullptr;
  EffectManageer* effectManageer = nullptr;
  UnitSelection* unitSelection = nullptr;
  DummyUnitCreation* dummyUnitCreation = nullptr;
  UpgradeManager* upgradeManager = nullptr;
  OnUpgrade* onUpgrade = nullptr;
  platform::GameObject* onBlacksmith = nullptr;  // the blacksmith zone's panel, hidden at start
};

class EconomyLayout {
 public:
  EconomyLayout() = delete;
  // Its observers of the load-data channel are enabled when this returns, so the controller must start later.
  static EconomyParts Build(platform::Scene& scene, const BattlefieldParts& battlefield,
                            VoGameData::GameDataController& gameDataController);
};

}  // namespace content
