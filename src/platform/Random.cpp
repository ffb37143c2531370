#include "platform/Random.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

// xoshiro256** seeded through splitmix64: both are defined bit for bit, unlike the standard distributions.
struct GeneratorState {
  std::uint64_t s[4];
};

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

void SeedState(GeneratorState& state, std::uint64_t seed) {
  // splitmix64 never yields four zero words in a row, so the state is never all zero.
  for (std::uint64_t& word : state.s) word = SplitMix64(seed);
}

// One generator a thread: the tools fight battles side by side on threads, each seeded for its own battle.
GeneratorState& State() {
  static thread_local GeneratorState state = [] {
    GeneratorState initial{};
    SeedState(initial, Random::DEFAULT_SEED);
    return initial;
  }();
  return state;
}

// Enough steps for every float in [0, 1] of the form k / 2^24 to be hit, 0 and 1 included.
constexpr std::uint64_t FLOAT_STEPS = std::uint64_t{1} << 24;

}  // namespace

void Random::Seed(std::uint64_t seed) { SeedState(State(), seed); }

Random::SeededScope::SeededScope(std::uint64_t seed) {
  std::copy(std::begin(State().s), std::end(State().s), saved);
  Seed(seed);
}

Random::SeededScope::~SeededScope() { std::copy(std::begin(saved), std::end(saved), State().s); }

std::uint64_t Random::Next() {
  std::uint64_t* s = State().s;
  const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = RotateLeft(s[3], 45);
  return result;
}

std::uint64_t Random::Below(std::uint64_t bound) {
  // Rejecting the lowest 2^64 mod bound values leaves a multiple of bound, so the modulo is unbiased.
  const std::uint64_t threshold = (0 - bound) % bound;
  std::uint64_t x = Next();
  while (x < threshold) x = Next();
  return x % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
  float low = std::min(minInclusive, maxInclusive);
  float high = std::max(minInclusive, maxInclusive);
  if (low == high) return low;
  const std::uint64_t step = Below(FLOAT_STEPS + 1);
  // The ends are returned as given because low + (high - low) need not round back to high.
  if (step == 0) return low;
  if (step == FLOAT_STEPS) return high;
  const double t = static_cast<double>(step) / static_cast<double>(FLOAT_STEPS);
  // Double keeps high - low finite for any pair of finite floats.
  const double value = static_cast<double>(low) + (static_cast<double>(high) - static_cast<double>(low)) * t;
  return std::clamp(static_cast<float>(value), low, high);
}

std::string Random::NewIdentifier() {
  unsigned char bytes[16];
  for (int half = 0; half < 2; ++half) {
    std::uint64_t word = Next();
    for (int i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<unsigned char>(word >> (8 * i));
  }
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static const char HEX[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(HEX[bytes[i] >> 4]);
    text.push_back(HEX[bytes[i] & 0x0f]);
  }
  return text;
}

}  // namespace platform
