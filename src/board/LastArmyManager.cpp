/*
 * Records the army on the board when a battle starts and buys it back in a later planning phase of
 * the same level. The start handler walks the tiles and files each unit's kind, column and row in
 * the book under the level's id, then saves the book. The button's visibility and the purchase
 * both depend on the same lookup, so a restore asked for by event name does nothing whenever the
 * button would be hidden.
 */
#include "board/LastArmyManager.h"

#include "battle/BattleStateStartSubject.h"
#include "battle/UnitManager.h"
#include "board/BattleReplay.h"
#include "board/DeskManager.h"
#include "board/GhostArmy.h"
#include "board/UnitTile.h"

using BattleState::Subjects::BattleStateStartSubject;

LastArmyManager::LastArmyManager() { AnswerEvent("RestoreLastArmy", &LastArmyManager::RestoreLastArmy); }

void LastArmyManager::OnCreate() {
  book.Load(ArmyBook::PATH_NAME());
  if (!btLastArmy) return;
  // The button does not belong to this object, so the reference makes no cycle.
  btLastArmy->onClick.AddListener([self = platform::Ref<LastArmyManager>(this)] {
    if (self) self->RestoreLastArmy();
  });
}

void LastArmyManager::OnEnable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Join({this, &IBattleStart::OnBattleStart});
}

void LastArmyManager::OnDisable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Leave({this, &IBattleStart::OnBattleStart});
}

void LastArmyManager::OnLateUpdate() {
  if (!btLastArmy) return;
  platform::GameObject& button = *btLastArmy->GetGameObject();
  const bool shown = OfferedArmy() != nullptr;
  if (button.ActiveSelf() != shown) button.SetActive(shown);
}

void LastArmyManager::OnBattleStart() {
  const auto& table = deskManager->tableData;
  if (!table || (battleReplay && battleReplay->StartingReplay())) return;
  LevelArmy army;
  army.levelId = table->levelState->levelId;
  for (std::size_t c = 0; c < table->tableData.size(); ++c) {
    for (std::size_t r = 0; r < table->tableData[c]->columnData.size(); ++r) {
      // The indices saved here are the ones RestoreLastArmy hands back to TileAt, so both must
      // count columns and rows the same way.
      const UnitTile* tile = deskManager->TileAt(static_cast<int>(c), static_cast<int>(r));
      if (!tile || !tile->unit) continue;
      const auto* unit = tile->unit->GetComponent<UnitManager>();
      if (!unit) continue;
      army.units.push_back({unit->unitType, static_cast<int32_t>(c), static_cast<int32_t>(r)});
    }
  }
  // A battle started without a unit leaves the last real army on offer.
  if (army.units.empty()) return;
  book.Record(std::move(army));
  book.Save(ArmyBook::PATH_NAME());
}

void LastArmyManager::RestoreLastArmy() {
  // Looked up once, before buying: as soon as a unit stands under allyUnits, OfferedArmy answers
  // null.
  const LevelArmy* offered = OfferedArmy();
  if (!offered) return;
  for (const ArmyUnit& unit : offered->units) {
    UnitTile* tile = deskManager->TileAt(unit.column, unit.row);
    if (!tile || !tile->IsFreeAllyTile()) continue;
    // Each unit is paid for on its own, so one refused for lack of red gold does not stop a
    // cheaper one later in the list.
    deskManager->CreateUnitFromUI(unit.unitType, *tile);
  }
}

const LevelArmy* LastArmyManager::OfferedArmy() const {
  // These checks come first because BoardLevelId follows deskManager and tableData without testing
  // them.
  if (!deskManager || !deskManager->tableData) return nullptr;
  if (!pnlUnitSelection || !pnlUnitSelection->ActiveInHierarchy()) return nullptr;
  if (deskManager->allyUnits->ChildCount() > 0 || (ghostArmy && ghostArmy->IsShown())) return nullptr;
  return book.Find(BoardLevelId());
}

const std::string& LastArmyManager::BoardLevelId() const { return deskManager->tableData->levelState->levelId; }
