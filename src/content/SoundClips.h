// The game's sounds, made in code as the models are: a blade's strike, a bow's shot and a coin's ring.
#pragma once

#include <memory>

#include "platform/AudioClip.h"

namespace content {

class SoundClips {
 public:
  SoundClips() = delete;

  // A metallic clang: a few inharmonic partials ringing out after a short scrape.
  static std::shared_ptr<const platform::AudioClip> SwordStrike();
  // The twang of a string falling in pitch, with the hiss of the arrow leaving.
  static std::shared_ptr<const platform::AudioClip> BowShot();
  // Two bright tones, the second a moment after the first.
  static std::shared_ptr<const platform::AudioClip> Coin();
};

}  // namespace content
