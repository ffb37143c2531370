// Mixes the sounds that play at once into one stream of mono samples: each voice is a clip played once at a
// volume, under them a music loop. Muting silences the stream while the voices and the music go on, so unmuting
// brings back no burst of old sounds.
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
  // A new loop rises while the one before it falls away, over this long.
  static constexpr float MUSIC_FADE_SECONDS = 0.6f;
  // While any voice sounds the music steps back to this share of itself, so blows and shots stay clear; it steps
  // back and returns over DUCK_SECONDS.
  static constexpr float MUSIC_DUCKING = 0.45f;
  static constexpr float DUCK_SECONDS = 0.08f;

  explicit AudioMixer(int sampleRate = platform::AudioClip::SAMPLE_RATE) : sampleRate(sampleRate) {}

  void Play(std::shared_ptr<const platform::AudioClip> clip, float volume);
  // Loops `clip` from now on (none: no music); the same clip again only takes the new volume.
  void PlayMusic(std::shared_ptr<const platform::AudioClip> clip, float volume);
  // Takes the music back by `count` samples at the mixer's rate: samples mixed ahead and thrown away unplayed.
  void RewindMusic(std::size_t count);
  // Writes `count` samples at the mixer's rate, the sum of the voices and the music held inside -1..1.
  void Mix(float* out, std::size_t count);
  void SetMuted(bool value) { muted = value; }
  bool Muted() const { return muted; }
  // Over every voice and the music, 0..1.
  void SetVolume(float value) { masterVolume = value; }
  float Volume() const { return masterVolume; }
  std::size_t Voices() const { return voices.size(); }
  bool HasMusic() const { return static_cast<bool>(music.clip); }

 private:
  struct Voice {
    std::shared_ptr<const platform::AudioClip> clip;
    float volume = 1.0f;
    double position = 0.0;  // in the clip's samples
  };
  struct Loop {
    std::shared_ptr<const platform::AudioClip> clip;
    float volume = 1.0f;
    double position = 0.0;
    float gain = 0.0f;  // of the fade, 0..1
  };

  // The loop's next sample, moving it on; the gain moves by `fade` towards 1 (or 0 when it is negative).
  float Next(Loop& loop, float fade) const;

  int sampleRate;
  bool muted = false;
  float masterVolume = 1.0f;
  std::vector<Voice> voices;
  Loop music;
  Loop fading;  // the loop before, on its way out
  float duck = 1.0f;
};

}  // namespace render
