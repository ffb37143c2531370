// The phases of a battle.
#pragma once

namespace BattleState {

enum class BattleStates : int { PLANNING = 0, PLAY = 1, END = 2 };

}  // namespace BattleState
