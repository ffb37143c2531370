// Announces the end of a battle with its victory flag.
#pragma once

#include "battle/BattleDelegates.h"
#include "core/Subject.h"

namespace BattleState::Subjects {

class BattleStateEndSubject final : public Subject {
 public:
  static inline Channel<OnEndBattle> onEndBattle;
  bool isVictory = false;  // the payload of the next notification

  void NotifyObservers() override { onEndBattle.Notify(isVictory); }
  void EndBattle(bool victory) {
    isVictory = victory;
    NotifyObservers();
  }
};

}  // namespace BattleState::Subjects
