// Observer of the battle-end channel: hears whether the player won.
#pragma once

#include "core/IObserver.h"

namespace BattleState::Interfaces {

class IBattleEnd : public IObserver {
 public:
  virtual void OnBattleEnd(bool isVictory) = 0;
};

}  // namespace BattleState::Interfaces
