/*
 * Sums one-shot voices and up to two music loops, the current one and the one fading out, into a
 * mono buffer. Play and PlayMusic only set up state; Mix advances every position, gain and the
 * ducking level sample by sample. Clips at another rate are stepped through at the ratio of the
 * two rates, taking the sample at the truncated position.
 */
#include "render/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace render {

void AudioMixer::Play(std::shared_ptr<const platform::AudioClip> clip, float volume) {
  if (!clip || clip->samples.empty()) return;
  // New voices go to the back and removal keeps the order, so the front one is the oldest.
  if (voices.size() >= MAX_VOICES) voices.erase(voices.begin());
  voices.push_back({std::move(clip), volume, 0.0});
}

void AudioMixer::PlayMusic(std::shared_ptr<const platform::AudioClip> clip, float volume) {
  // An empty clip counts as no music, since Next reads a sample before it checks the length.
  if (clip && clip->samples.empty()) clip = nullptr;
  if (clip == music.clip) {
    music.volume = volume;
    return;
  }
  // A loop cut off half faded in leaves from where it had got to.
  if (music.clip) fading = music;
  music = {std::move(clip), volume, 0.0, 0.0f};
}

void AudioMixer::RewindMusic(std::size_t count) {
  if (!music.clip) return;
  const double length = static_cast<double>(music.clip->samples.size());
  const double back = static_cast<double>(count) * music.clip->sampleRate / sampleRate;
  // The inner fmod may be negative, so a length is added and wrapped again: position 100 less 250
  // in a clip of 1000 gives -150, then 850.
  music.position = std::fmod(std::fmod(music.position - back, length) + length, length);
}

float AudioMixer::Next(Loop& loop, float fade) const {
  if (!loop.clip) return 0.0f;
  const std::vector<float>& samples = loop.clip->samples;
  const float value = samples[static_cast<std::size_t>(loop.position)] * loop.volume * loop.gain;
  loop.gain = std::clamp(loop.gain + fade, 0.0f, 1.0f);
  loop.position += static_cast<double>(loop.clip->sampleRate) / sampleRate;
  if (loop.position >= static_cast<double>(samples.size())) loop.position -= static_cast<double>(samples.size());
  return value;
}

void AudioMixer::Mix(float* out, std::size_t count) {
  std::fill_n(out, count, 0.0f);
  for (Voice& voice : voices) {
    const std::vector<float>& samples = voice.clip->samples;
    const double step = static_cast<double>(voice.clip->sampleRate) / sampleRate;
    for (std::size_t i = 0; i < count && voice.position < static_cast<double>(samples.size()); ++i) {
      if (!muted) out[i] += masterVolume * voice.volume * samples[static_cast<std::size_t>(voice.position)];
      voice.position += step;
    }
  }
  // The voices of this stretch decide the ducking over all of it: at a device's few milliseconds a stretch, the
  // music steps back as the blow begins.
  const float duckTarget = voices.empty() ? 1.0f : MUSIC_DUCKING;
  // The step is sized for a full sweep from 0 to 1. At a rate of 48000 it is 1/3840, so falling
  // from 1 to 0.45 takes 2112 samples.
  const float duckStep = 1.0f / (DUCK_SECONDS * static_cast<float>(sampleRate));
  const float fade = 1.0f / (MUSIC_FADE_SECONDS * static_cast<float>(sampleRate));
  if (music.clip || fading.clip)
    for (std::size_t i = 0; i < count; ++i) {
      duck = duck < duckTarget ? std::min(duck + duckStep, duckTarget) : std::max(duck - duckStep, duckTarget);
      const float value = Next(music, fade) + Next(fading, -fade);
      if (!muted) out[i] += masterVolume * duck * value;
    }
  if (fading.clip && fading.gain <= 0.0f) fading = {};
  // Finished voices go only after the ducking target was chosen, so one that ends here still holds
  // the music down until the next call.
  std::erase_if(voices,
                [](const Voice& voice) { return voice.position >= static_cast<double>(voice.clip->samples.size()); });
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace render
