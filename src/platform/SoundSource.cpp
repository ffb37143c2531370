/*
 * Passes itself to the scene's audio service when it may sound.
 */
#include "platform/SoundSource.h"

#include "platform/Audio.h"
#include "platform/Scene.h"

namespace platform {

void SoundSource::Play() {
  if (clip && IsActiveAndEnabled()) GetScene().System<Audio>().Play(*this);
}

}  // namespace platform
