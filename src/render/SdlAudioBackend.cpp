#include "render/SdlAudioBackend.h"

#include <SDL.h>

#include <string>

#include "platform/SoundSource.h"
#include "render/RenderError.h"

namespace render {

SdlAudioBackend::SdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    throw RenderError(std::string("cannot start SDL's audio: ") + SDL_GetError());
  SDL_AudioSpec wanted{};
  wanted.freq = platform::AudioClip::SAMPLE_RATE;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  // No callback: samples are queued. No changes allowed either: SDL converts to what the device wants.
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw RenderError("cannot open an audio device: " + why);
  }
  SDL_PauseAudioDevice(device, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Play(const platform::SoundSource& source) { mixer.Play(source.clip, source.volume); }

void SdlAudioBackend::Pump() {
  const auto ahead = static_cast<std::size_t>(QUEUE_SECONDS * platform::AudioClip::SAMPLE_RATE);
  const std::size_t queued = SDL_GetQueuedAudioSize(device) / sizeof(float);
  if (queued >= ahead) return;
  buffer.resize(ahead - queued);
  mixer.Mix(buffer.data(), buffer.size());
  SDL_QueueAudio(device, buffer.data(), static_cast<Uint32>(buffer.size() * sizeof(float)));
}

}  // namespace render
