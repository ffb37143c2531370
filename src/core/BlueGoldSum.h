// Adding to a count of blue gold without wrapping: a sum past the largest 32-bit value stays there, so a reward can
// never turn the count negative.
#pragma once

#include <cstdint>

class BlueGoldSum {
 public:
  BlueGoldSum() = delete;

  static int32_t Add(int32_t gold, int32_t amount);
};
