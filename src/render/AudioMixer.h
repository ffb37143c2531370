// Mixes the sounds that play at once into one stream of mono samples: each voice is a clip played once at a
// volume. Muting silences the stream while the voices go on, so unmuting brings back no burst of old sounds.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/AudioClip.h"

namespace render {

class AudioMixer {
 public:
  // The oldest voice makes room beyond this many.
  static constexpr std::size_t MAX_VOICES = 16;

  explicit AudioMixer(int sampleRate = platform::AudioClip::SAMPLE_RATE) : sampleRate(sampleRate) {}

  void Play(std::shared_ptr<const platform::AudioClip> clip, float volume);
  // Writes `count` samples at the mixer's rate, the sum of the voices held inside -1..1.
  void Mix(float* out, std::size_t count);
  void SetMuted(bool value) { muted = value; }
  bool Muted() const { return muted; }
  // Over every voice, 0..1.
  void SetVolume(float value) { masterVolume = value; }
  float Volume() const { return masterVolume; }
  std::size_t Voices() const { return voices.size(); }

 private:
  struct Voice {
    std::shared_ptr<const platform::AudioClip> clip;
    float volume = 1.0f;
    double position = 0.0;  // in the clip's samples
  };

  int sampleRate;
  bool muted = false;
  float masterVolume = 1.0f;
  std::vector<Voice> voices;
};

}  // namespace render
