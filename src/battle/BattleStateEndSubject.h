// Announces the end of a battle with its victory flag.
#pragma once

#include "battle/BattleDelegates.h"
#include "core/Subject.h"
#include "platform/Scene.h"

namespace BattleState::Subjects {

class BattleStateEndSubject final : public Subject {
 public:
  static Channel<OnEndBattle>& onEndBattle(platform::Scene& scene) { return scene.System<Channel<OnEndBattle>>(); }
  bool isVictory = false;  // the payload of the next notification

  void NotifyObservers() override { onEndBattle(GetScene()).Notify(isVictory); }
  void EndBattle(bool victory) {
    isVictory = victory;
    NotifyObservers();
  }
};

}  // namespace BattleState::Subjects
