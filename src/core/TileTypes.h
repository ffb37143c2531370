// The kind of a board tile: ordinary, obstacle, or the two kinds that look ordinary and do nothing.
#pragma once

#include <cstdint>

enum class TileTypes : int32_t { NORMAL = 0, OBSTACLE = 1, HEAL = 2, DAMAGE = 3 };
