/*
 * Works out the progress of a player who has won the levels before `index` and spent their blue
 * gold. It starts from the default progress and buys one upgrade level at a time in a fixed order.
 */
#include "app/solver/UpgradePath.h"

#include <utility>

#include "core/Prices.h"
#include "core/UpgradeConstants.h"
#include "economy/UpgradeKinds.h"

namespace app::solver {

std::shared_ptr<VoGameData::GameData> UpgradePath::Before(const std::vector<std::shared_ptr<TableData>>& levels,
                                                          std::size_t index) {
  auto progress = VoGameData::GameData::CreateDefault();
  int gold = 0;
  for (std::size_t i = 0; i < index && i < levels.size(); ++i) gold += levels[i]->blueGold;
  VoGameData::UnitUpgrade* kinds[] = {progress->infantryUpgrades.get(), progress->pikemanUpgrades.get(),
                                      progress->archerUpgrades.get(), progress->cavalryUpgrades.get()};
  for (bool bought = true; bought;) {
    bought = false;
    // What a steady player buys first: health, then attack damage.
    const UpgradeKind* properties[] = {&UpgradeKindOf(UpgradeTypes::HEALT),
                                       &UpgradeKindOf(UpgradeTypes::ATTACK_DAMAGE)};
    for (const UpgradeKind* upgrade : properties) {
      const auto property = upgrade->level;
      const int32_t basePrice = upgrade->basePrice;
      for (VoGameData::UnitUpgrade* kind : kinds) {
        // A property at the top is skipped, so a round with all of them there buys nothing and
        // ends the loop.
        if (kind->*property >= UpgradeConstants::topPropertyLevel) continue;
        const int price = Prices::UpgradeLevelPrice(basePrice, kind->*property);
        // The first step that is too dear ends the buying, even if a cheaper one would follow; the
        // gold left over is not recorded in the progress.
        if (price > gold) return progress;
        gold -= price;
        ++(kind->*property);
        bought = true;
      }
    }
  }
  return progress;
}

}  // namespace app::solver
