// The most bytes each kind of file the game reads may hold: far above any real one, so that only a damaged or
// hostile file meets the limit, and that file is refused before it is read into memory.
#pragma once

#include <cstddef>

namespace FileLimits {

inline constexpr std::size_t MIB = std::size_t{1} << 20;

inline constexpr std::size_t SAVE = 16 * MIB;       // VoGameData.json: a few kilobytes after every level
inline constexpr std::size_t SETTINGS = 1 * MIB;    // Settings.json: a few hundred bytes
inline constexpr std::size_t ARMIES = 16 * MIB;     // Armies.json: one army per level
inline constexpr std::size_t STARS = 1 * MIB;       // Stars.json: a few bytes per won level
inline constexpr std::size_t LEVEL_TEXT = 4 * MIB;  // a level: tens of kilobytes on the largest board
inline constexpr std::size_t UNITS = 1 * MIB;       // units.json: a few kilobytes
inline constexpr std::size_t RECIPES = 1 * MIB;     // recipes.json: the designers' enemy-blind plans
inline constexpr std::size_t ARMY = 4 * MIB;        // an army given to `battle`: one unit per tile at most
inline constexpr std::size_t SCRIPT = 64 * MIB;     // a script: the longest test scripts are some hundred kilobytes

}  // namespace FileLimits
