/*
 * Gives the scene its interface sounds from one new "Sounds" object. Build first makes the click
 * source as a child of it, then walks the scene's other object trees and hooks that source to the
 * buttons it finds. After that it puts the music component on "Sounds" itself, sets its clips and
 * volume, and gives it two more child sources for the end of a battle.
 */
#include "content/InterfaceSounds.h"

#include <memory>

#include "battle/BattleStateController.h"
#include "content/SoundClips.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/SoundSource.h"
#include "screens/MusicManager.h"

namespace content {

namespace {

platform::SoundSource& Source(platform::Scene& scene, platform::GameObject& parent, const char* name,
                              std::shared_ptr<const platform::AudioClip> clip, float volume) {
  auto& source = scene.CreateObject(name, &parent).AddComponent<platform::SoundSource>();
  source.clip = std::move(clip);
  source.volume = volume;
  return source;
}

// The click stands apart from the interface, so a button's listener holds nothing of its own ancestors.
void ClickOnEveryButton(platform::GameObject& object, platform::SoundSource& click) {
  if (auto* button = object.GetComponent<platform::Button>())
    button->onClick.AddListener([source = platform::Ref<platform::SoundSource>(click)] {
      // The reference is tested at the moment of the click, so once it is empty the button stays
      // silent.
      if (source) source->Play();
    });
  // The walk goes on below an object with or without a button, so buttons nested inside plain
  // panels are reached too.
  for (const auto& child : object.Children()) ClickOnEveryButton(*child, click);
}

}  // namespace

void InterfaceSounds::Build(platform::Scene& scene, BattleState::BattleStateController& battle) {
  platform::GameObject& sounds = scene.CreateObject("Sounds");
  platform::SoundSource& click = Source(scene, sounds, "Click", SoundClips::Click(), CLICK_VOLUME);
  for (const auto& root : scene.Roots())
    if (root.get() != &sounds) ClickOnEveryButton(*root, click);
  auto& music = sounds.AddComponent<MusicManager>();
  music.battleStateController = battle;
  music.calmMusic = SoundClips::CalmMusic();
  music.battleMusic = SoundClips::BattleMusic();
  music.musicVolume = MUSIC_VOLUME;
  music.victorySting = Source(scene, sounds, "Victory", SoundClips::VictorySting(), STING_VOLUME);
  music.defeatSting = Source(scene, sounds, "Defeat", SoundClips::DefeatSting(), STING_VOLUME);
}

}  // namespace content
