// Announces the start of a battle.
#pragma once

#include "battle/BattleDelegates.h"
#include "core/Subject.h"

namespace BattleState::Subjects {

class BattleStateStartSubject final : public Subject {
 public:
  static inline Channel<OnStartBattle> onStartBattle;

  void NotifyObservers() override { onStartBattle.Notify(); }
};

}  // namespace BattleState::Subjects
