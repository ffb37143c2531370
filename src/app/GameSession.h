// Owns the scene of one run: composes it from the content, runs its frames and, between two frames, carries out a
// request to load the scene anew by destroying it and composing it again. Every front end (headless, scripted,
// windowed) plays through one of these.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/FrameClock.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "platform/Scene.h"

namespace platform {
class AudioBackend;
}

namespace app {

class GameSession {
 public:
  // The backend, when given, hears the sounds of every scene of the session and must outlive it.
  explicit GameSession(content::GameContent content, platform::AudioBackend* audio = nullptr);

  platform::Scene& GetScene() { return *scene; }
  // The wired parts of the current scene; new ones after a reload.
  const content::GameSceneParts& Parts() const { return parts; }
  // True when the frame ended with a reload: the scene is a new one from now on.
  // Runs as many frames of `deltaTime` as the scene's TimeControl asks for one presented frame.
  bool RunFrame(float deltaTime);
  // What a window runs for each frame it draws: as many frames of FrameClock::FRAME_TIME as `realSeconds` since
  // the last drawn frame call for (none, one or several), each as RunFrame runs it. True after a reload, as there.
  bool RunFor(double realSeconds);
  // The real time until the next RunFor is not caught up: it runs one frame.
  void RestartClock() { clock.Restart(); }

 private:
  void Compose();
  void Reload();

  content::GameContent content;
  platform::AudioBackend* audio;
  std::unique_ptr<platform::Scene> scene;
  content::GameSceneParts parts;
  FrameClock clock;
};

}  // namespace app
