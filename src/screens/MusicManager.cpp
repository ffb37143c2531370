/*
 * Chooses the music from the battle state each frame and hands it to the audio system only when
 * the choice changes. The stings come from the battle's end event instead, which is heard between
 * OnEnable and OnDisable.
 */
#include "screens/MusicManager.h"

#include "battle/BattleStateController.h"
#include "battle/BattleStateEndSubject.h"
#include "platform/Audio.h"
#include "platform/Scene.h"

using BattleState::Interfaces::IBattleEnd;
using BattleState::Subjects::BattleStateEndSubject;

void MusicManager::OnEnable() { BattleStateEndSubject::onEndBattle(GetScene()).Join({this, &IBattleEnd::OnBattleEnd}); }

void MusicManager::OnDisable() {
  BattleStateEndSubject::onEndBattle(GetScene()).Leave({this, &IBattleEnd::OnBattleEnd});
}

void MusicManager::OnUpdate() {
  const bool fighting = battleStateController && battleStateController->battleState == BattleState::BattleStates::PLAY;
  const std::shared_ptr<const platform::AudioClip>& wanted = fighting ? battleMusic : calmMusic;
  // Without this test the same loop would be handed over again on each frame.
  if (wanted == playing) return;
  playing = wanted;
  GetScene().System<platform::Audio>().PlayMusic(playing, musicVolume);
}

void MusicManager::OnBattleEnd(bool isVictory) {
  const platform::Ref<platform::SoundSource>& sting = isVictory ? victorySting : defeatSting;
  if (sting) sting->Play();
}
