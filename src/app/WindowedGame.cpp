#include "app/WindowedGame.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/FramePacer.h"
#include "app/FrameRest.h"
#include "app/GameSession.h"
#include "app/GameSetup.h"
#include "content/SaveFaultNotice.h"
#include "core/GameDataStatics.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneMotion.h"
#include "platform/PlayerSettings.h"
#include "render/RenderError.h"
#include "render/Renderer.h"
#include "render/SdlAudioBackend.h"
#include "render/Window.h"

namespace app {

int WindowedGame::Run(const CommandLine& commandLine) {
  const auto began = std::chrono::steady_clock::now();
  content::GameContent content = GameSetup::Prepare(commandLine);
  render::Window window(render::WindowOptions{});
  std::unique_ptr<render::SdlAudioBackend> audio;
  try {
    audio = std::make_unique<render::SdlAudioBackend>();
  } catch (const render::RenderError& error) {
    platform::Log::Warning(std::string(error.what()) + "; the game plays without sound");
  }
  render::Renderer renderer(FontPath());
  GameSession session(std::move(content), audio.get());
  if (!VoGameData::GameDataStatics::READ_FAULT.empty()) {
    // The player may play on, so the file is left for them to mend; the notice says why nothing will be kept.
    content::SaveFaultNotice::Show(session.GetScene(), *session.Parts().battlefield.interface.canvas->Find("SafeArea"),
                                   VoGameData::GameDataStatics::READ_FAULT);
  }

  FramePacer pacer(FRAME_RATE);
  FrameRest rest;
  for (bool first = true;; first = false) {
    platform::PlayerSettings& settings = platform::PlayerSettings::Current();
    // The player's cap is the full rate; at rest the wait ends early for whatever the player or the window does.
    pacer.SetFramesPerSecond(rest.FramesPerSecond(settings.frameRateCap));
    if (rest.Resting()) window.WaitForEvent(pacer.SecondsUntilDue());
    const float frameTime = rest.Resting() ? pacer.StartFrame() : pacer.NextFrame();
    const render::WindowEvents events = window.PumpEvents(session.GetScene().System<platform::Input>());
    if (events.closed) break;
    if (events.muteToggled) settings.muted = !settings.muted;
    if (audio) {
      audio->SetMuted(settings.muted);
      audio->SetVolume(settings.volume);
    }
    const bool reloaded = session.RunFrame(frameTime);
    const bool moving =
        events.any || reloaded || (audio && audio->Sounding()) || platform::SceneMotion::InMotion(session.GetScene());
    rest.Observe(moving, !moving && platform::SceneMotion::AnimatesInView(session.GetScene()));
    // Once the rest is known: the music is mixed ahead until the frame after it.
    if (audio) audio->Pump(1.0f / static_cast<float>(rest.FramesPerSecond(settings.frameRateCap)));
    window.BindFramebuffer();
    renderer.Render(session.GetScene(), window.DrawableWidth(), window.DrawableHeight());
    window.Present();
    if (first) {
      char line[96];
      std::snprintf(line, sizeof line, "First frame presented %.3f s after start",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
      platform::Log::Info(line);
    }
  }
  return 0;
}

std::string WindowedGame::FontPath() {
  return platform::Files::Join(GameSetup::AssetsFolder(), render::Renderer::FONT_FILE);
}

}  // namespace app
