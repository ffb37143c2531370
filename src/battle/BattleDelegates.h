// Callback types of the battle-start and battle-end channels.
#pragma once

#include "battle/IBattleEnd.h"
#include "battle/IBattleStart.h"
#include "core/Delegate.h"

namespace BattleState {

using OnStartBattle = Delegate<Interfaces::IBattleStart>;
using OnEndBattle = Delegate<Interfaces::IBattleEnd, bool>;

}  // namespace BattleState
