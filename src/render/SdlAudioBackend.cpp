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

namespace {

std::size_t Samples(float seconds) { return static_cast<std::size_t>(seconds * platform::AudioClip::SAMPLE_RATE); }

}  // namespace

void SdlAudioBackend::Play(const platform::SoundSource& source) {
  mixer.Play(source.clip, source.volume);
  // Music mixed far ahead at rest would hold the sound back: the unplayed rest is mixed again, with the sound in it.
  const std::size_t queued = SDL_GetQueuedAudioSize(device) / sizeof(float);
  if (queued > Samples(QUEUE_SECONDS)) {
    SDL_ClearQueuedAudio(device);
    mixer.RewindMusic(queued);
    Fill(Samples(QUEUE_SECONDS));
  }
}

void SdlAudioBackend::PlayMusic(std::shared_ptr<const platform::AudioClip> clip, float volume) {
  mixer.PlayMusic(std::move(clip), volume);
}

void SdlAudioBackend::Pump(float secondsToNextFrame) {
  Fill(Samples(QUEUE_SECONDS + (mixer.HasMusic() ? secondsToNextFrame : 0.0f)));
}

void SdlAudioBackend::Fill(std::size_t ahead) {
  const std::size_t queued = SDL_GetQueuedAudioSize(device) / sizeof(float);
  if (queued >= ahead) return;
  buffer.resize(ahead - queued);
  mixer.Mix(buffer.data(), buffer.size());
  SDL_QueueAudio(device, buffer.data(), static_cast<Uint32>(buffer.size() * sizeof(float)));
}

}  // namespace render
