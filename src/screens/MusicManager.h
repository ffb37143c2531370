// The music of where the player is: a calm loop in the quiet zones and while a battle is planned, a battle loop
// while one is fought, and a sting when a battle ends, of victory or of defeat. Only heard: it reads the battle
// state and writes nothing.
#pragma once

#include <memory>

#include "battle/IBattleEnd.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/SoundSource.h"

namespace BattleState {
class BattleStateController;
}

class MusicManager final : public platform::Component, public BattleState::Interfaces::IBattleEnd {
 public:
  platform::Ref<BattleState::BattleStateController> battleStateController;
  std::shared_ptr<const platform::AudioClip> calmMusic;
  std::shared_ptr<const platform::AudioClip> battleMusic;
  float musicVolume = 1.0f;  // under the sounds, which play at their own
  platform::Ref<platform::SoundSource> victorySting;
  platform::Ref<platform::SoundSource> defeatSting;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnBattleEnd(bool isVictory) override;

  void VisitReferences(platform::RefVisitor& visit) override {
    visit(battleStateController)(victorySting)(defeatSting);
  }

 private:
  std::shared_ptr<const platform::AudioClip> playing;
};
