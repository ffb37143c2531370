#include "content/SoundClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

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

// A hit of noise in a loop: `bright` takes the hiss above the rumble, as a hat or a snare has it.
struct NoiseHit {
  double start;
  double level;
  double decay;
  bool bright;
};

// A note of `harmonics` partials whose levels fall by half at each; plucked (a few milliseconds of attack, then an
// exponential decay) and as long as its decay lets it ring.
void Pluck(std::vector<Partial>& partials, double frequency, double start, double level, double decay,
           int harmonics = 2) {
  double share = 1.0;
  for (int h = 1; h <= harmonics; ++h, share *= 0.5)
    partials.push_back({frequency * h, 0.0, level * share, decay / h, start});
}

// A loop of `seconds`: what rings on past its end comes round again at its start, so the seam cannot be heard.
// Scaled so that its loudest sample is kPeak, whatever its notes add up to.
std::shared_ptr<const platform::AudioClip> MakeLoop(std::string name, double seconds,
                                                    const std::vector<Partial>& partials,
                                                    const std::vector<NoiseHit>& hits, std::uint32_t seed) {
  auto clip = std::make_shared<platform::AudioClip>();
  clip->name = std::move(name);
  const double rate = clip->sampleRate;
  const auto length = static_cast<std::size_t>(seconds * rate);
  std::vector<double> mix(length, 0.0);
  constexpr double kAttack = 0.004;
  constexpr double kRingsFor = 6.0;  // decays; after that a partial is below a four-hundredth
  // `value` is called once a sample, in order, with the seconds since the start.
  auto add = [&](double start, double span, auto&& value) {
    const std::size_t first = static_cast<std::size_t>(start * rate) % length;
    const auto count = std::min(length, static_cast<std::size_t>(span * rate));
    const std::size_t beforeSeam = std::min(count, length - first);
    for (std::size_t i = 0; i < beforeSeam; ++i) mix[first + i] += value(static_cast<double>(i) / rate);
    for (std::size_t i = beforeSeam; i < count; ++i) mix[i - beforeSeam] += value(static_cast<double>(i) / rate);
  };
  for (const Partial& p : partials) {
    if (p.fall != 0.0) {
      add(p.start, p.decay * kRingsFor, [&](double local) {
        const double phase = kTau * (p.frequency * local - 0.5 * p.fall * local * local);
        return p.level * std::min(1.0, local / kAttack) * std::exp(-local / p.decay) * std::sin(phase);
      });
      continue;
    }
    // A steady pitch rings by the recurrence of a decaying sine, a multiply and an add a sample: the loops are
    // made as the game starts, and their notes ring for seconds.
    const double turn = kTau * p.frequency / rate;
    const double fade = std::exp(-1.0 / (p.decay * rate));
    const double pull = 2.0 * fade * std::cos(turn);
    double before = 0.0;
    double now = 0.0;
    double next = p.level * fade * std::sin(turn);
    const double fadeSquared = fade * fade;
    add(p.start, p.decay * kRingsFor, [&](double local) {
      before = now;
      now = next;
      next = pull * now - fadeSquared * before;
      return local < kAttack ? local / kAttack * now : now;
    });
  }
  // One stretch of noise for the whole loop, in a low and a high band.
  Noise noise(seed);
  std::vector<double> low(length), high(length);
  double filtered = 0.0;
  for (std::size_t i = 0; i < length; ++i) {
    const double raw = noise.Next();
    filtered += 0.3 * (raw - filtered);
    low[i] = filtered;
    high[i] = raw - filtered;
  }
  for (const NoiseHit& hit : hits) {
    const auto first = static_cast<std::size_t>(hit.start * rate);
    add(hit.start, hit.decay * kRingsFor, [&, first](double local) {
      const std::size_t at = (first + static_cast<std::size_t>(local * rate)) % length;
      return hit.level * std::exp(-local / hit.decay) * (hit.bright ? high[at] : low[at]);
    });
  }
  double loudest = 0.0;
  for (double value : mix) loudest = std::max(loudest, std::abs(value));
  constexpr double kPeak = 0.8;
  const double scale = loudest > 0.0 ? kPeak / loudest : 0.0;
  clip->samples.resize(length);
  for (std::size_t i = 0; i < length; ++i) clip->samples[i] = static_cast<float>(mix[i] * scale);
  return clip;
}

// Equal temperament from A4 = 440 Hz; `semitones` from A4.
double Pitch(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

std::shared_ptr<const platform::AudioClip> MakeCalmMusic() {
  constexpr double kBeat = 0.75;  // 80 beats a minute
  // Four bars of four beats: D, B minor, G, A; each chord from its root up, in semitones from A4.
  const int chords[4][4] = {{-19, -12, -3, 0}, {-22, -15, -7, -3}, {-26, -19, -10, -7}, {-24, -17, -8, -5}};
  // A bell on every other beat, in D major.
  const int bells[8] = {5, 9, 7, 2, 4, 2, 0, 4};
  std::vector<Partial> partials;
  for (int bar = 0; bar < 4; ++bar) {
    const double barStart = bar * 4 * kBeat;
    Pluck(partials, Pitch(chords[bar][0] - 12), barStart, 0.30, 1.4, 3);
    // Up and down the chord in eighths.
    const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int i = 0; i < 8; ++i) Pluck(partials, Pitch(chords[bar][order[i]]), barStart + i * kBeat / 2.0, 0.12, 0.55);
    for (int i = 0; i < 2; ++i)
      Pluck(partials, Pitch(bells[bar * 2 + i]), barStart + (i * 2 + 1) * kBeat, 0.07, 0.9, 3);
  }
  return MakeLoop("calm music", 16 * kBeat, partials, {}, 41u);
}

std::shared_ptr<const platform::AudioClip> MakeBattleMusic() {
  constexpr double kBeat = 0.5;  // 120 beats a minute
  // The bass's root in each bar, A minor: A, F, G, E; and the horn's four notes of each bar, from A4.
  const int roots[4] = {-24, -28, -26, -29};
  const int horn[4][4] = {{0, 3, 7, 5}, {3, 2, -2, -5}, {-4, 0, 3, 2}, {7, 5, 2, -1}};
  std::vector<Partial> partials;
  std::vector<NoiseHit> hits;
  for (int bar = 0; bar < 4; ++bar)
    for (int beat = 0; beat < 4; ++beat) {
      const double at = (bar * 4 + beat) * kBeat;
      if (beat % 2 == 0) {
        partials.push_back({120.0, 700.0, 0.55, 0.09, at});  // a drum whose pitch drops as it is struck
      } else {
        partials.push_back({190.0, 0.0, 0.12, 0.05, at});
        hits.push_back({at, 0.35, 0.06, false});
      }
      for (int half = 0; half < 2; ++half) {
        hits.push_back({at + half * kBeat / 2.0, 0.10, 0.02, true});
        Pluck(partials, Pitch(roots[bar]), at + half * kBeat / 2.0, 0.22, 0.16, 3);
      }
      Pluck(partials, Pitch(horn[bar][beat]), at, 0.10, 0.3, 4);
    }
  return MakeLoop("battle music", 16 * kBeat, partials, hits, 43u);
}

}  // namespace

std::shared_ptr<const platform::AudioClip> SoundClips::SwordStrike() {
  static const auto clip = Make("sword strike", 0.35,
                                {{1250.0, 0.0, 0.22, 0.09, 0.0},
                                 {2210.0, 0.0, 0.16, 0.07, 0.0},
                                 {3120.0, 0.0, 0.12, 0.05, 0.0},
                                 {4380.0, 0.0, 0.08, 0.04, 0.0}},
                                0.6, 0.015, 0.6f, 29u);
  return clip;
}

std::shared_ptr<const platform::AudioClip> SoundClips::BowShot() {
  static const auto clip =
      Make("bow shot", 0.2, {{190.0, 350.0, 0.45, 0.05, 0.0}, {380.0, 700.0, 0.15, 0.03, 0.0}}, 0.35, 0.06, 0.15f, 17u);
  return clip;
}

std::shared_ptr<const platform::AudioClip> SoundClips::Coin() {
  static const auto clip =
      Make("coin", 0.4, {{1975.5, 0.0, 0.3, 0.1, 0.0}, {2637.0, 0.0, 0.3, 0.14, 0.06}}, 0.0, 1.0, 1.0f, 1u);
  return clip;
}

std::shared_ptr<const platform::AudioClip> SoundClips::Click() {
  static const auto clip =
      Make("click", 0.06, {{2400.0, 0.0, 0.25, 0.008, 0.0}, {1200.0, 0.0, 0.15, 0.012, 0.0}}, 0.3, 0.004, 0.9f, 7u);
  return clip;
}

std::shared_ptr<const platform::AudioClip> SoundClips::VictorySting() {
  // C E G C, then the chord rings.
  static const auto clip = Make("victory", 1.6,
                                {{523.25, 0.0, 0.18, 0.25, 0.0},
                                 {659.26, 0.0, 0.18, 0.25, 0.12},
                                 {783.99, 0.0, 0.18, 0.25, 0.24},
                                 {1046.5, 0.0, 0.2, 0.7, 0.36},
                                 {523.25, 0.0, 0.12, 0.7, 0.5},
                                 {659.26, 0.0, 0.12, 0.7, 0.5},
                                 {783.99, 0.0, 0.12, 0.7, 0.5}},
                                0.0, 1.0, 1.0f, 3u);
  return clip;
}

std::shared_ptr<const platform::AudioClip> SoundClips::DefeatSting() {
  // G, E flat, C, sagging a little as they fade, over a low C.
  static const auto clip = Make("defeat", 2.0,
                                {{392.0, 6.0, 0.2, 0.3, 0.0},
                                 {311.13, 6.0, 0.2, 0.3, 0.3},
                                 {261.63, 6.0, 0.22, 0.8, 0.6},
                                 {130.81, 3.0, 0.25, 0.9, 0.6}},
                                0.0, 1.0, 1.0f, 5u);
  return clip;
}

std::shared_ptr<const platform::AudioClip> SoundClips::CalmMusic() {
  static const auto clip = MakeCalmMusic();
  return clip;
}

std::shared_ptr<const platform::AudioClip> SoundClips::BattleMusic() {
  static const auto clip = MakeBattleMusic();
  return clip;
}

}  // namespace content
