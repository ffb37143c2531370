// Announces the start of a battle.
#pragma once

#include "battle/BattleDelegates.h"
#include "core/Subject.h"
#include "platform/Scene.h"

namespace BattleState::Subjects {

class BattleStateStartSubject final : public Subject {
 public:
  // The channel belongs to the scene, so observers reach it without holding this subject, and
  // battles in separate scenes stay apart.
  static Channel<OnStartBattle>& onStartBattle(platform::Scene& scene) {
    return scene.System<Channel<OnStartBattle>>();
  }

  void NotifyObservers() override { onStartBattle(GetScene()).Notify(); }
};

}  // namespace BattleState::Subjects
