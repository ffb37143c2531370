// The race recorded in every tile; kept for the level texts, read by no rule.
#pragma once

#include <cstdint>

enum class RaceTypes : int32_t { HUMAN = 0, ELF = 1, DWARF = 2, UNDEAD = 3 };
