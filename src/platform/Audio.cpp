#include "platform/Audio.h"

#include "platform/AudioBackend.h"
#include "platform/SoundSource.h"

namespace platform {

void Audio::Play(const SoundSource& source) {
  if (backend && source.clip) backend->Play(source);
}

}  // namespace platform
