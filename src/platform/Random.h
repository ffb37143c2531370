// The game's one shared random generator, seedable and reproducible to the bit on every standard library.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Random {
 public:
  // Until Seed is called the generator is in the state Seed(DEFAULT_SEED) gives, so unseeded headless
  // runs repeat too.
  static constexpr std::uint64_t DEFAULT_SEED = 0x9e3779b97f4a7c15;  // the golden ratio, as splitmix64 steps by

  static void Seed(std::uint64_t seed);
  // Uniform over [minInclusive, maxExclusive); returns minInclusive without drawing when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform over the closed range, both ends reachable; the bounds may come in either order.
  static float Range(float minInclusive, float maxInclusive);
  // A random version-4-style identifier: 36 characters, lower-case hex in groups 8-4-4-4-12.
  static std::string NewIdentifier();

  // While one lives, the draws of this thread come from `seed`; once it goes they go on where they were, as if none
  // had been drawn. What is made from a seed is thus the same whatever ran before, and changes nothing after.
  class SeededScope {
   public:
    explicit SeededScope(std::uint64_t seed);
    ~SeededScope();
    SeededScope(const SeededScope&) = delete;
    SeededScope& operator=(const SeededScope&) = delete;

   private:
    std::uint64_t saved[4];
  };

 private:
  static std::uint64_t Next();
  static std::uint64_t Below(std::uint64_t bound);
};

}  // namespace platform
