/*
 * Records a battle as it starts and rebuilds it on request. OnBattleStart learns from the tiles
 * which unit stands where, then walks the ally container to keep the army in placement order. Play
 * recreates the level, places the kept units with their kept upgrades and leaves the start to the
 * next frame. The level is shared with the desk, not copied.
 */
#include "board/BattleReplay.h"

#include <map>

#include "battle/BattleStateController.h"
#include "battle/BattleStateStartSubject.h"
#include "battle/StartAtFrameBegin.h"
#include "battle/UnitManager.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "economy/UpgradeManager.h"

using BattleState::Subjects::BattleStateStartSubject;

void BattleReplay::OnEnable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Join({this, &IBattleStart::OnBattleStart});
}

void BattleReplay::OnDisable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Leave({this, &IBattleStart::OnBattleStart});
}

void BattleReplay::OnBattleStart() {
  if (startingReplay) return;
  playing = false;
  if (!deskManager->tableData) return;
  level = deskManager->tableData;
  // In the order the units were placed, which is the order they act in.
  std::map<const platform::GameObject*, ArmyUnit> onTiles;
  for (std::size_t c = 0; c < level->tableData.size(); ++c) {
    for (std::size_t r = 0; r < level->tableData[c]->columnData.size(); ++r) {
      const UnitTile* tile = deskManager->TileAt(static_cast<int>(c), static_cast<int>(r));
      if (!tile || !tile->unit) continue;
      if (const auto* unit = tile->unit->GetComponent<UnitManager>())
        onTiles[tile->unit.Get()] = {unit->unitType, static_cast<int32_t>(c), static_cast<int32_t>(r)};
    }
  }
  army.clear();
  for (const auto& child : deskManager->allyUnits->Children()) {
    const auto found = onTiles.find(child.get());
    if (found == onTiles.end()) continue;
    // The upgrades are copied by value, so levels bought after this battle do not change its
    // replay.
    army.push_back({found->second, *deskManager->upgradeManager->UpgradesOf(found->second.unitType)});
  }
}

void BattleReplay::Play() {
  if (!HasBattle()) return;
  deskManager->ClearUnitsFromEditor();
  deskManager->ClearTilesFromEditor();
  deskManager->CreateLevel(level);
  for (const KeptUnit& kept : army)
    if (UnitTile* tile = deskManager->TileAt(kept.unit.column, kept.unit.row))
      deskManager->PlaceUnit(kept.unit.unitType, kept.upgrade, *tile);
  GetScene().System<BattleState::StartAtFrameBegin>().start = [self = platform::Ref<BattleReplay>(this)] {
    if (!self) return;
    self->playing = true;
    // Raised only around StartBattle, whose announcement also reaches OnBattleStart here; without
    // the flag that call would clear playing and record the replay as a new battle.
    self->startingReplay = true;
    self->battleStateController->StartBattle();
    self->startingReplay = false;
  };
}

std::vector<ArmyUnit> BattleReplay::Army() const {
  std::vector<ArmyUnit> units;
  for (const KeptUnit& kept : army) units.push_back(kept.unit);
  return units;
}
