// The game's sounds, made in code as the models are: a blade's strike, a bow's shot, a coin's ring, the interface's
// click, the stings of a battle's end and the two music loops. Each is made once and shared: a clip never changes.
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
  // A short dry tick.
  static std::shared_ptr<const platform::AudioClip> Click();
  // A rising major arpeggio that rings out in its chord.
  static std::shared_ptr<const platform::AudioClip> VictorySting();
  // Three falling notes into a low minor close.
  static std::shared_ptr<const platform::AudioClip> DefeatSting();
  // The quiet zones and the planning of a battle: a slow harp over a bass, with a few bells above. Loops
  // seamlessly.
  static std::shared_ptr<const platform::AudioClip> CalmMusic();
  // A battle: drums, a running bass and a horn line in a minor key. Loops seamlessly.
  static std::shared_ptr<const platform::AudioClip> BattleMusic();
};

}  // namespace content
