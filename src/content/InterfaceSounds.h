// Composes the sounds that are not a unit's or a coin's: a click on every button of the scene, the music of the
// zones and of battles, and the stings of a battle's end.
#pragma once

#include "platform/Scene.h"

namespace BattleState {
class BattleStateController;
}

namespace content {

class InterfaceSounds {
 public:
  // Under the blows, shots and coins, which play at full volume.
  static constexpr float MUSIC_VOLUME = 0.3f;
  static constexpr float CLICK_VOLUME = 0.5f;
  static constexpr float STING_VOLUME = 0.8f;

  InterfaceSounds() = delete;

  // After every button is made: the buttons made later click silently.
  static void Build(platform::Scene& scene, BattleState::BattleStateController& battle);
};

}  // namespace content
