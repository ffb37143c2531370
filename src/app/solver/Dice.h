// The solver's own random numbers (splitmix64): battles reseed the game's generator, and a search must repeat
// exactly whatever the standard library.
#pragma once

#include <cstdint>

namespace app::solver {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  // Uniform over [0, n); 0 when n is not positive. The bias of the modulo is far below what a search notices.
  int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<std::uint64_t>(n)) : 0; }
  // Uniform over [0, 1).
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(std::uint64_t{1} << 24); }

 private:
  std::uint64_t state;
};

}  // namespace app::solver
