/*
 * Records each sound and the current music instead of playing them.
 */
#include "platform/NullAudioBackend.h"

#include "platform/AudioClip.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SoundSource.h"

namespace platform {

void NullAudioBackend::Play(const SoundSource& source) {
  const GameObject* object = source.GetGameObject();
  // A source without an object is recorded with an empty object name and time 0.
  played.push_back(
      {source.clip->name, object ? object->name : std::string(), object ? object->GetScene().Time().time : 0.0});
}

void NullAudioBackend::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume) {
  music = clip ? clip->name : std::string();
  musicVolume = volume;
}

}  // namespace platform
