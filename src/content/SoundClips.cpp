#include "content/SoundClips.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace content {

namespace {

constexpr double kTau = 6.283185307179586;

struct Partial {
  double frequency;  // Hz at the start
  double fall;       // Hz per second
  double level;
  double decay;  // seconds for the level to fall to 1/e
  double start;  // seconds
};

// Its own small generator, so a sound repeats exactly and never moves the game's random numbers.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state(seed) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state;
};

// Partials plus a burst of low-passed noise of `noiseLevel` that fades over `noiseDecay` seconds.
std::shared_ptr<const platform::AudioClip> Make(std::string name, double seconds,
                                                std::initializer_list<Partial> partials, double noiseLevel,
                                                double noiseDecay, float smoothing, std::uint32_t seed) {
  auto clip = std::make_shared<platform::AudioClip>();
  clip->name = std::move(name);
  const double rate = clip->sampleRate;
  clip->samples.resize(static_cast<std::size_t>(seconds * rate));
  Noise noise(seed);
  float filtered = 0.0f;
  for (std::size_t i = 0; i < clip->samples.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    double value = 0.0;
    for (const Partial& p : partials) {
      if (t < p.start) continue;
      const double local = t - p.start;
      const double phase = kTau * (p.frequency * local - 0.5 * p.fall * local * local);
      value += p.level * std::exp(-local / p.decay) * std::sin(phase);
    }
    filtered += smoothing * (noise.Next() - filtered);
    value += noiseLevel * std::exp(-t / noiseDecay) * filtered;
    // A few milliseconds of fade at the end, so the clip stops without a click.
    const double tail = std::min(1.0, (seconds - t) / 0.005);
    clip->samples[i] = static_cast<float>(std::max(-1.0, std::min(1.0, value * tail)));
  }
  return clip;
}

}  // namespace

std::shared_ptr<const platform::AudioClip> SoundClips::SwordStrike() {
  return Make("sword strike", 0.35,
              {{1250.0, 0.0, 0.22, 0.09, 0.0},
               {2210.0, 0.0, 0.16, 0.07, 0.0},
               {3120.0, 0.0, 0.12, 0.05, 0.0},
               {4380.0, 0.0, 0.08, 0.04, 0.0}},
              0.6, 0.015, 0.6f, 29u);
}

std::shared_ptr<const platform::AudioClip> SoundClips::BowShot() {
  return Make("bow shot", 0.2, {{190.0, 350.0, 0.45, 0.05, 0.0}, {380.0, 700.0, 0.15, 0.03, 0.0}}, 0.35, 0.06, 0.15f,
              17u);
}

std::shared_ptr<const platform::AudioClip> SoundClips::Coin() {
  return Make("coin", 0.4, {{1975.5, 0.0, 0.3, 0.1, 0.0}, {2637.0, 0.0, 0.3, 0.14, 0.06}}, 0.0, 1.0, 1.0f, 1u);
}

}  // namespace content
