/*
 * Builds the progress of a player about to fight level `index` by adding up the blue gold of the
 * earlier levels and spending it from default progress.
 */
#include "app/solver/UpgradePath.h"

#include <utility>

#include "core/Prices.h"
#include "core/UpgradeConstants.h"

namespace app::solver {

std::shared_ptr<VoGameData::GameData> UpgradePath::Before(const std::vector<std::shared_ptr<TableData>>& levels,
                                                          std::size_t index) {
  auto progress = VoGameData::GameData::CreateDefault();
  int gold = 0;
  // Level `index` itself is left out, so index 0 has no gold to spend; an index past the end
  // counts every level.
  for (std::size_t i = 0; i < index && i < levels.size(); ++i) gold += levels[i]->blueGold;
  VoGameData::UnitUpgrade* kinds[] = {progress->infantryUpgrades.get(), progress->pikemanUpgrades.get(),
                                      progress->archerUpgrades.get(), progress->cavalryUpgrades.get()};
  // A round raises health for the four kinds, then attack damage in the same order. A round that
  // buys nothing means everything is at the top level, and ends the loop.
  for (bool bought = true; bought;) {
    bought = false;
    const std::pair<int32_t VoGameData::UnitUpgrade::*, int32_t> properties[] = {
        {&VoGameData::UnitUpgrade::healthLevel, Prices::upgradeHealthPrice},
        {&VoGameData::UnitUpgrade::attackDamageLevel, Prices::upgradeAttackDamagePrice}};
    for (const auto& [property, basePrice] : properties)
      for (VoGameData::UnitUpgrade* kind : kinds) {
        if (kind->*property >= UpgradeConstants::topPropertyLevel) continue;
        const int price = Prices::UpgradeLevelPrice(basePrice, kind->*property);
        // The first level that costs too much ends the spending, even if a later one in the round
        // would be cheaper.
        if (price > gold) return progress;
        gold -= price;
        ++(kind->*property);
        bought = true;
      }
  }
  return progress;
}

}  // namespace app::solver
