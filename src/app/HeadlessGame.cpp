#include "app/HeadlessGame.h"

#include "app/GameSetup.h"
#include "content/GameScene.h"
#include "platform/Scene.h"

namespace app {

int HeadlessGame::Run(const CommandLine& commandLine) {
  const std::vector<std::string> storyLevels = GameSetup::Prepare(commandLine);
  platform::Scene scene;
  content::GameScene::Build(scene, storyLevels);
  for (int frame = 0; frame < commandLine.frames; ++frame) scene.RunFrame(FRAME_TIME);
  return 0;
}

}  // namespace app
