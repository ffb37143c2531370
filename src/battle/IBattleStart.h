// Observer of the battle-start channel.
#pragma once

#include "core/IObserver.h"

namespace BattleState::Interfaces {

class IBattleStart : public IObserver {
 public:
  virtual void OnBattleStart() = 0;
};

}  // namespace BattleState::Interfaces
