/*
 * Computes sound samples from formulas. Both makers size a blank clip first, then fill it sample
 * by sample under the same linear fade.
 */
#include "platform/AudioClip.h"

#include <cmath>

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::shared_ptr<AudioClip> Blank(std::string name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  // Half a second at 22050 samples per second gives 11025; a negative duration gives an empty
  // clip.
  clip->samples.resize(static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(clip->sampleRate)));
  return clip;
}

// 1 at the start, falling to 0 at the last sample.
float FadeOut(std::size_t index, std::size_t count) {
  // Of 5 samples, the second gets 0.75. A lone sample stays at full volume, which avoids dividing
  // by zero.
  return count > 1 ? 1.0f - static_cast<float>(index) / static_cast<float>(count - 1) : 1.0f;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Tone(std::string name, float frequency, float seconds, float volume) {
  auto clip = Blank(std::move(name), seconds);
  const std::size_t count = clip->samples.size();
  for (std::size_t i = 0; i < count; ++i) {
    const double phase = 2.0 * kPi * frequency * static_cast<double>(i) / clip->sampleRate;
    clip->samples[i] = volume * FadeOut(i, count) * static_cast<float>(std::sin(phase));
  }
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::NoiseBurst(std::string name, float seconds, float volume,
                                                       std::uint32_t seed) {
  auto clip = Blank(std::move(name), seconds);
  // Its own small generator, so that making a sound never moves the game's random numbers.
  std::uint32_t state = seed ? seed : 1u;
  const std::size_t count = clip->samples.size();
  for (std::size_t i = 0; i < count; ++i) {
    // An xorshift step; a zero state would stay zero for good, hence the replacement of a zero
    // seed.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state to -1..1: 2147483648 becomes 0.
    const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
    clip->samples[i] = volume * FadeOut(i, count) * white;
  }
  return clip;
}

}  // namespace platform
