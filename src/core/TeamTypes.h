// The side a tile belongs to: ONE is the player's, every other value (named or not) the enemy's.
#pragma once

#include <cstdint>

enum class TeamTypes : int32_t { NATURAL = 0, ONE = 1, TWO = 2, THREE = 3, FOUR = 4, FIVE = 5, SIX = 6, SEVEN = 7 };
