#include "platform/NullAudioBackend.h"

#include "platform/AudioClip.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SoundSource.h"

namespace platform {

void NullAudioBackend::Play(const SoundSource& source) {
  const GameObject* object = source.GetGameObject();
  played.push_back(
      {source.clip->name, object ? object->name : std::string(), object ? object->GetScene().Time().time : 0.0});
}

}  // namespace platform
