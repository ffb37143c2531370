// The behaviour state of a unit.
#pragma once

enum class UnitActionStates : int { IDLE = 0, RUN = 1, EXPLORE = 2, ATTACK = 3, DEATH = 4 };
