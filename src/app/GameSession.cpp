#include "app/GameSession.h"

#include "app/LevelHints.h"
#include "content/GameScene.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/TimeControl.h"

namespace app {

GameSession::GameSession(content::GameContent gameContent, platform::AudioBackend* backend)
    : content(std::move(gameContent)), audio(backend) {
  if (!content.hintArmies)
    content.hintArmies = std::make_shared<LevelHints>(content.unitStatistics, content.assetsFolder);
  // A request left over from an earlier session is not this one's.
  static_cast<void>(platform::Screen::TakeSceneReloadRequest());
  Compose();
}

bool GameSession::RunFrame(float deltaTime) {
  // A fast game runs more frames of the same length, never longer ones, so that it plays out exactly as a slow one.
  // The real time passes in the first of them; the speed is read again after each, since a battle's end resets it.
  for (int frame = 0; frame == 0 || frame < scene->System<platform::TimeControl>().FramesPerPresentedFrame(); ++frame) {
    scene->RunFrame(deltaTime, frame == 0 ? deltaTime : 0.0f);
    if (platform::Screen::TakeSceneReloadRequest()) {
      Reload();
      return true;
    }
  }
  return false;
}

bool GameSession::RunFor(double realSeconds) {
  for (int frames = clock.FramesFor(realSeconds); frames > 0; --frames)
    if (RunFrame(FrameClock::FRAME_TIME)) return true;
  return false;
}

void GameSession::Reload() {
  // What the player did after the press that asked for the reload came with it; the new scene takes it.
  const std::deque<platform::Input::Event> pending = scene->System<platform::Input>().TakeQueuedEvents();
  // The old scene goes first, so its components leave the class-wide channels before the new ones join.
  scene.reset();
  Compose();
  scene->System<platform::Input>().QueueEvents(pending);
}

void GameSession::Compose() {
  scene = std::make_unique<platform::Scene>();
  scene->System<platform::Audio>().SetBackend(audio);
  parts = content::GameScene::Build(*scene, content);
}

}  // namespace app
