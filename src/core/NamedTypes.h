// The named values of the enumerations that level texts and units.json hold, so that their readers can refuse a
// value no name stands for.
#pragma once

#include <cstdint>

#include "core/RaceTypes.h"
#include "core/TeamTypes.h"
#include "core/TileTypes.h"
#include "core/UnitTypes.h"

// Every enumeration names 0 up to its last value.
template <class Enumeration>
struct LastNamed;
template <>
struct LastNamed<TileTypes> {
  static constexpr int32_t value = static_cast<int32_t>(TileTypes::DAMAGE);
};
template <>
struct LastNamed<TeamTypes> {
  static constexpr int32_t value = static_cast<int32_t>(TeamTypes::SEVEN);
};
template <>
struct LastNamed<RaceTypes> {
  static constexpr int32_t value = static_cast<int32_t>(RaceTypes::UNDEAD);
};
template <>
struct LastNamed<UnitTypes> {
  static constexpr int32_t value = static_cast<int32_t>(UnitTypes::NONE);
};

template <class Enumeration>
constexpr bool IsNamed(Enumeration value) {
  const auto number = static_cast<int32_t>(value);
  return number >= 0 && number <= LastNamed<Enumeration>::value;
}
