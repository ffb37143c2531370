#include "app/ScriptShortcuts.h"

#include <stdexcept>
#include <string>

#include "board/DeskManager.h"
#include "board/UnitSelection.h"
#include "core/GameDataController.h"
#include "economy/EffectManageer.h"
#include "economy/GoldManager.h"
#include "economy/OnUpgrade.h"
#include "economy/UIGold.h"
#include "economy/UpgradeManager.h"
#include "progression/LevelManager.h"

namespace app {

namespace {

template <class T>
T& Tagged(const platform::Scene& scene, const char* tag) {
  const platform::GameObject* object = scene.FindWithTag(tag);
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (!component) throw std::runtime_error(std::string("the scene has no active object tagged \"") + tag + "\" for it");
  return *component;
}

}  // namespace

void ScriptShortcuts::Level(platform::Scene& scene, int number, std::optional<int> redGold) {
  const LevelManager& levels = Tagged<LevelManager>(scene, "LevelManager");
  if (number < 1 || number > static_cast<int>(levels.tables.size()))
    throw std::runtime_error("there is no story level " + std::to_string(number) + "; the list holds " +
                             std::to_string(levels.tables.size()));
  DeskManager& desk = Tagged<DeskManager>(scene, "DeskManager");
  const std::shared_ptr<TableData>& level = levels.tables[static_cast<std::size_t>(number - 1)];
  desk.CreateLevel(level);
  if (redGold) desk.AddToRedGold(*redGold - desk.redGoldForLevel);
  Tagged<UIGold>(scene, "Canvas").OnGameZoneReach(level);
  Tagged<UnitSelection>(scene, "Canvas").OnGoNextLevel();
}

void ScriptShortcuts::Collect(platform::Scene& scene, int blueGold) {
  Tagged<EffectManageer>(scene, "Canvas").ShowCollectEffect(blueGold);
  const GoldManager& wallet = Tagged<GoldManager>(scene, "GoldManager");
  wallet.gameData->blueGold += blueGold;
  wallet.gameDataController->SaveGameData();
}

void ScriptShortcuts::Blacksmith(platform::Scene& scene) {
  const OnUpgrade& panel = Tagged<OnUpgrade>(scene, "Canvas");
  // The panel holds the title of the unit kind shown.
  panel.txtTitle->GetGameObject()->Parent()->SetActive(true);
  panel.upgradeManager->CreateUnitForUpgrade();
}

}  // namespace app
