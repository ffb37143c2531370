// The upgrade level limit and what one upgrade level adds to each unit property.
#pragma once

#include <cstdint>

class UpgradeConstants {
 public:
  UpgradeConstants() = delete;

  // A property can be bought while its level is at most this, so the highest level reached is one more.
  static constexpr int32_t maxPropertyLevel = 9;
  static constexpr int32_t topPropertyLevel = maxPropertyLevel + 1;
  static constexpr int32_t healthPL = 10;
  // In hundredths of the navigation agent's speed: one level adds 0.2 to it.
  static constexpr int32_t movementSpeedPL = 20;
  static constexpr int32_t attackDamagetPL = 2;
  static constexpr float attackRangePL = 0.5f;
  static constexpr float attackSpeedPL = 0.05f;
};
