// The sound service of a scene: sound sources play through it to the backend it was given; without one (plain
// headless runs) a sound is silence.
#pragma once

#include <memory>

#include "platform/SceneSystem.h"

namespace platform {

class AudioBackend;
class AudioClip;
class SoundSource;

class Audio : public SceneSystem {
 public:
  explicit Audio(Scene&) {}

  // The backend must outlive the scene, or be taken away first.
  void SetBackend(AudioBackend* newBackend) { backend = newBackend; }
  void Play(const SoundSource& source);
  // The music loop of the scene (none: silence); asking for the loop already playing changes nothing.
  void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume);

 private:
  AudioBackend* backend = nullptr;
};

}  // namespace platform
