// A sound on a scene object: a prepared clip played on request, such as a unit's blow or a coin's ring.
#pragma once

#include <memory>

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace platform {

class SoundSource final : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;

  // Nothing without a clip, or while the component is not active and enabled.
  void Play();
};

}  // namespace platform
