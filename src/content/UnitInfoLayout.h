// Composes the unit info card over the game zone and hands it to the unit buttons and the tiles.
#pragma once

#include "platform/Scene.h"

class DeskManager;
class DummyUnitCreation;
class UnitInfoCard;
class UpgradeManager;

namespace content {

struct UnitInfoWiring {
  platform::GameObject* safeArea = nullptr;
  platform::GameObject* pnlUnitSelection = nullptr;  // its unit buttons learn of the card
  DeskManager* deskManager = nullptr;
  UpgradeManager* upgradeManager = nullptr;
  DummyUnitCreation* dummyUnitCreation = nullptr;
};

class UnitInfoLayout {
 public:
  UnitInfoLayout() = delete;

  // Build it after every other widget of the safe area, so the card lies above them; it starts hidden. The tiles
  // find it by its tag when a level is built.
  static UnitInfoCard& Build(platform::Scene& scene, const UnitInfoWiring& wiring);
};

}  // namespace content
