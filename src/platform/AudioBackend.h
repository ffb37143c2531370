// Where the sounds of a scene go: the audio device, or nowhere in a headless run.
#pragma once

#include <memory>

namespace platform {

class AudioClip;
class SoundSource;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // The source's clip is set.
  virtual void Play(const SoundSource& source) = 0;
  // Loops `clip` under the sounds from now on, in place of the loop before; none stops the music.
  virtual void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume) = 0;

 protected:
  AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;
};

}  // namespace platform
