// Kinds of level objects, declared beside the level types and used by nothing yet.
#pragma once

#include <cstdint>

enum class LevelObjectTypes : int32_t { SWORD = 0, BOW = 1, ARROW = 2, SHILD = 3, AXE = 4, AXE2 = 5 };
