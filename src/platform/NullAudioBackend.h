// The backend of headless runs: plays nothing and remembers what was played, so tests and the scripted runner can
// see the sounds of a scene.
#pragma once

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

  const std::vector<PlayedSound>& Played() const { return played; }
  void Clear() { played.clear(); }

 private:
  std::vector<PlayedSound> played;
};

}  // namespace platform
