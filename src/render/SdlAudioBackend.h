// Plays the scene's sounds on the default audio device through SDL, with a mute switch. The samples are mixed on
// the game's own thread, a little ahead of the device, so no lock is needed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/AudioBackend.h"
#include "render/AudioMixer.h"

namespace render {

class SdlAudioBackend : public platform::AudioBackend {
 public:
  // How far ahead of the device the mix runs: a sound starts this late at most.
  static constexpr float QUEUE_SECONDS = 0.05f;

  // Throws RenderError when no audio device can be opened.
  SdlAudioBackend();
  ~SdlAudioBackend() override;

  void Play(const platform::SoundSource& source) override;
  void PlayMusic(std::shared_ptr<const platform::AudioClip> clip, float volume) override;
  // Once a frame: mixes what the device will need next. With music playing the mix runs ahead until the next
  // frame, `secondsToNextFrame` away, which at rest is long.
  void Pump(float secondsToNextFrame);
  void SetMuted(bool muted) { mixer.SetMuted(muted); }
  bool Muted() const { return mixer.Muted(); }
  // While a sound plays, Pump must keep up with the device; the music alone lets the window rest.
  bool Sounding() const { return mixer.Voices() > 0; }
  void SetVolume(float volume) { mixer.SetVolume(volume); }

 private:
  void Fill(std::size_t ahead);

  AudioMixer mixer;
  std::uint32_t device = 0;
  std::vector<float> buffer;
};

}  // namespace render
