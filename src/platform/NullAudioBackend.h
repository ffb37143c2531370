// The backend of headless runs: plays nothing and remembers what was played, so tests and the scripted runner can
// see the sounds of a scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/AudioBackend.h"

namespace platform {

struct PlayedSound {
  std::string clip;
  std::string object;  // name of the sound source's scene object
  double time = 0.0;   // game time of the frame it was played in
};

class NullAudioBackend : public AudioBackend {
 public:
  void Play(const SoundSource& source) override;
  void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume) override;

  const std::vector<PlayedSound>& Played() const { return played; }
  void Clear() { played.clear(); }
  // The name of the loop playing, empty when none.
  const std::string& Music() const { return music; }
  float MusicVolume() const { return musicVolume; }

 private:
  std::vector<PlayedSound> played;
  std::string music;
  float musicVolume = 0.0f;
};

}  // namespace platform
