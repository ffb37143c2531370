#include "app/GameSession.h"

#include "content/GameScene.h"
#include "platform/Audio.h"
#include "platform/Screen.h"

namespace app {

GameSession::GameSession(content::GameContent gameContent, platform::AudioBackend* backend)
    : content(std::move(gameContent)), audio(backend) {
  // A request left over from an earlier session is not this one's.
  platform::Screen::TakeSceneReloadRequest();
  Compose();
}

bool GameSession::RunFrame(float deltaTime) {
  scene->RunFrame(deltaTime);
  if (!platform::Screen::TakeSceneReloadRequest()) return false;
  // The old scene goes first, so its components leave the class-wide channels before the new ones join.
  scene.reset();
  Compose();
  return true;
}

void GameSession::Compose() {
  scene = std::make_unique<platform::Scene>();
  scene->System<platform::Audio>().SetBackend(audio);
  parts = content::GameScene::Build(*scene, content);
}

}  // namespace app
