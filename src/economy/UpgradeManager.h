// The blacksmith: the unit kind on display with a copy of its unit, the four kinds' upgrade records of the loaded
// progress, and raising one level of a property.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/ILoadData.h"
#include "core/UnitTypes.h"
#include "core/UnitUpgrade.h"
#include "economy/UpgradeTypes.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace VoGameData {
class GameDataController;
}
class GoldManager;
class OnUpgrade;

class UpgradeManager final : public platform::Component, public VoGameData::Interfaces::ILoadData {
 public:
  platform::Ref<VoGameData::GameDataController> gameDataController;
  platform::Ref<GoldManager> goldManager;
  platform::Ref<OnUpgrade> onUpgrade;
  UnitTypes currentType = UnitTypes::INFANTRY;
  platform::Ref<platform::GameObject> infantryElf, pikemanElf, archerElf, cavalryElf;
  platform::Ref<platform::GameObject> spawnedUnit;
  std::shared_ptr<VoGameData::GameData> gameData;
  // The records of gameData themselves, so the board's next purchase carries a level as soon as it is bought.
  std::shared_ptr<VoGameData::UnitUpgrade> infantryUpgrades, pikemanUpgrades, archerUpgrades, cavalryUpgrades;

  // CreateUnitForUpgrade and ClearUnitForUpgrade also answer by name, for the zone flights and for scripts.
  UpgradeManager();

  void OnEnable() override;
  void OnDisable() override;
  void OnLoadData(std::shared_ptr<VoGameData::GameData> gd) override;

  void CreateUnitForUpgrade();
  // At once, so the unit of the next kind is the node's only child.
  void ClearUnitForUpgrade();
  void GetNextUnit();
  void GetPreviousUnit();
  void CreateUnit(const platform::GameObject& obj);
  // Turns the unit shown by direction.y degrees about its own vertical axis.
  void RotateUnit(glm::vec2 direction);
  void UpgradeProperty(UpgradeTypes type);

  // Every kind but archer, cavalry and pikeman buys and shows as infantry.
  const std::shared_ptr<VoGameData::UnitUpgrade>& UpgradesOf(UnitTypes type) const;

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  const platform::Ref<platform::GameObject>& TemplateOf(UnitTypes type) const;
  static std::string TitleOf(UnitTypes type);
  static bool HasRecord(UnitTypes type);
};
