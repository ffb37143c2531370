// Watch again: keeps what a battle needs to be fought once more exactly as it started (the level, the army as kind
// and tile, each unit's upgrades as they were) and plays it again on request. A replay is only watched: the screens
// that pay, save or remember ask Playing() and leave everything as the battle before it left it.
#pragma once

#include <memory>
#include <vector>

#include "battle/IBattleStart.h"
#include "core/ArmyUnit.h"
#include "core/TableData.h"
#include "core/UnitUpgrade.h"
#include "platform/Component.h"

class DeskManager;
namespace BattleState {
class BattleStateController;
}

class BattleReplay final : public platform::Component, public BattleState::Interfaces::IBattleStart {
 public:
  platform::Ref<DeskManager> deskManager;
  platform::Ref<BattleState::BattleStateController> battleStateController;

  void OnEnable() override;
  void OnDisable() override;
  // Keeps the battle that starts, unless it is a replay.
  void OnBattleStart() override;

  // Whether a battle has been kept to watch again.
  bool HasBattle() const { return level != nullptr; }
  // The kept battle's army, kind and tile, in the order it was bought.
  std::vector<ArmyUnit> Army() const;
  // From the start of a replay until Finish, or until a battle that is not one starts.
  bool Playing() const { return playing; }
  // Only while the battle-start channel announces a replay.
  bool StartingReplay() const { return startingReplay; }
  // Builds the kept battle's board afresh with its army and starts it at the beginning of the next frame, as the
  // start button would.
  void Play();
  // The replay's end has been shown.
  void Finish() { playing = false; }

  void VisitReferences(platform::RefVisitor& visit) override { visit(deskManager)(battleStateController); }

 private:
  struct KeptUnit {
    ArmyUnit unit;
    VoGameData::UnitUpgrade upgrade;
  };
  std::shared_ptr<TableData> level;
  std::vector<KeptUnit> army;
  bool playing = false;
  bool startingReplay = false;
};
