// Remembers the army each level was last fought with and offers, in a fresh planning phase, to buy it again on
// the same tiles.
#pragma once

#include <string>

#include "battle/IBattleStart.h"
#include "core/ArmyBook.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class BattleReplay;
class DeskManager;
class GhostArmy;

class LastArmyManager final : public platform::Component, public BattleState::Interfaces::IBattleStart {
 public:
  platform::Ref<DeskManager> deskManager;
  platform::Ref<platform::Button> btLastArmy;
  // Shown for each planning phase and hidden while a battle is fought or its end is shown.
  platform::Ref<platform::GameObject> pnlUnitSelection;
  // A battle watched again is not fought: its army is not recorded.
  platform::Ref<BattleReplay> battleReplay;
  // Ghosts on the board are the army on offer: the button gives way to theirs.
  platform::Ref<GhostArmy> ghostArmy;
  ArmyBook book;

  // Answers RestoreLastArmy by name, for scripts and scene controls.
  LastArmyManager();

  // Reads the book from the data folder and listens to the button.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // After the frame's presses and purchases, so the button never shows over a board that already has a unit.
  void OnLateUpdate() override;
  void OnBattleStart() override;

  // Buys the level's last army as drags from the unit buttons would, skipping tiles that are taken.
  void RestoreLastArmy();
  // The army of the level on the board, when it has one, nothing has been placed yet and no ghosts are shown.
  const LevelArmy* OfferedArmy() const;

  void VisitReferences(platform::RefVisitor& visit) override {
    visit(deskManager)(btLastArmy)(pnlUnitSelection)(battleReplay)(ghostArmy);
  }

 private:
  const std::string& BoardLevelId() const;
};
