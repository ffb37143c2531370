// A prepared sound: mono samples made procedurally (the game ships no sound files).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  static constexpr int SAMPLE_RATE = 22050;

  std::string name;
  int sampleRate = SAMPLE_RATE;
  std::vector<float> samples;  // -1..1

  float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }

  // A sine tone that fades out linearly, such as a coin's ring.
  static std::shared_ptr<const AudioClip> Tone(std::string name, float frequency, float seconds, float volume);
  // White noise that fades out, such as a blow or an arrow's release; the seed makes it repeat exactly.
  static std::shared_ptr<const AudioClip> NoiseBurst(std::string name, float seconds, float volume, std::uint32_t seed);
};

}  // namespace platform
