// Where the sounds of a scene go: the audio device, or nowhere in a headless run.
#pragma once

namespace platform {

class SoundSource;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // The source's clip is set.
  virtual void Play(const SoundSource& source) = 0;

 protected:
  AudioBackend() = default;
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;
};

}  // namespace platform
