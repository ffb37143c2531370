#include "render/AudioMixer.h"

#include <algorithm>

namespace render {

void AudioMixer::Play(std::shared_ptr<const platform::AudioClip> clip, float volume) {
  if (!clip || clip->samples.empty()) return;
  if (voices.size() >= MAX_VOICES) voices.erase(voices.begin());
  voices.push_back({std::move(clip), volume, 0.0});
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
  std::erase_if(voices,
                [](const Voice& voice) { return voice.position >= static_cast<double>(voice.clip->samples.size()); });
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace render
