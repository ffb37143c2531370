/*
 * Passes sounds and music to the backend; a source without a clip is dropped, but a null music
 * clip goes through to stop the loop.
 */
#include "platform/Audio.h"

#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/SoundSource.h"

namespace platform {

void Audio::Play(const SoundSource& source) {
  if (backend && source.clip) backend->Play(source);
}

void Audio::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume) {
  if (backend) backend->PlayMusic(std::move(clip), volume);
}

}  // namespace platform
