// Upgrade levels held to what the blacksmith sells, and unit statistics raised by them without overflowing.
#pragma once

#include <cstdint>

namespace VoGameData {

class UpgradeLevels {
 public:
  UpgradeLevels() = delete;

  // 0 to the top level.
  static int32_t Held(int32_t level);
  // base + level * perLevel with the level held, saturating at the ends of int32_t.
  static int32_t Raised(int32_t base, int32_t level, int32_t perLevel);
  static float Raised(float base, int32_t level, float perLevel);
};

}  // namespace VoGameData
