// Holds the phase of the battle, watches the two armies while they fight and announces the end.
#pragma once

#include "battle/BattleStateEndSubject.h"
#include "battle/BattleStateStartSubject.h"
#include "battle/BattleStates.h"
#include "battle/IArmyContainers.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/MotionSource.h"

namespace BattleState {

class BattleStateController final : public platform::Component, public platform::MotionSource {
 public:
  platform::Ref<Subjects::BattleStateStartSubject> battleStateStartSubject;
  platform::Ref<Subjects::BattleStateEndSubject> battleStateEndSubject;
  BattleStates battleState = BattleStates::PLANNING;
  platform::Ref<IArmyContainers> deskManager;
  platform::Ref<platform::GameObject> allyUnits;
  platform::Ref<platform::GameObject> enemyUnits;

  void OnCreate() override;
  void OnUpdate() override;
  void StartBattle();
  void CheckBattleIsEnd();
  // The end is announced a frame after it was seen, with the ally container counted again then.
  void EndBattle();
  // The armies fight on their own while the battle is played.
  bool InMotion() const override { return battleState == BattleStates::PLAY; }

  void VisitReferences(platform::RefVisitor& visit) override;
};

}  // namespace BattleState
