/*
 * Adds in 64 bits, where two 32-bit values cannot overflow, and clamps at both ends: 2147483647 +
 * 1 stays 2147483647.
 */
#include "core/BlueGoldSum.h"

#include <algorithm>
#include <limits>

int32_t BlueGoldSum::Add(int32_t gold, int32_t amount) {
  const int64_t sum = static_cast<int64_t>(gold) + amount;
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
