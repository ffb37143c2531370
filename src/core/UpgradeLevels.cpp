/*
 * Limits upgrade levels and adds their effect to a base value; both forms of Raised pass the level
 * through Held first.
 */
#include "core/UpgradeLevels.h"

#include <algorithm>
#include <limits>

#include "core/UpgradeConstants.h"

namespace VoGameData {

// Level -3 gives 0 and level 12 gives 10.
int32_t UpgradeLevels::Held(int32_t level) { return std::clamp<int32_t>(level, 0, UpgradeConstants::topPropertyLevel); }

int32_t UpgradeLevels::Raised(int32_t base, int32_t level, int32_t perLevel) {
  // Computed in 64 bits, so the product and sum cannot overflow before the result is clamped.
  const int64_t raised = static_cast<int64_t>(base) + static_cast<int64_t>(Held(level)) * perLevel;
  return static_cast<int32_t>(
      std::clamp<int64_t>(raised, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

float UpgradeLevels::Raised(float base, int32_t level, float perLevel) {
  return base + perLevel * static_cast<float>(Held(level));
}

}  // namespace VoGameData
