#include "app/WindowedGame.h"

#include <cstdint>
#include <cstdio>

#include "app/GameSetup.h"
#include "app/ShareSender.h"
#include "content/SaveFaultNotice.h"
#include "core/GameDataStatics.h"
#include "core/KeptFile.h"
#include "core/SettingsFile.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlayerSettings.h"
#include "platform/SceneMotion.h"
#include "render/RenderError.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/BrowserHooks.h"
#endif

namespace app {

namespace {

std::unique_ptr<render::SdlAudioBackend> OpenAudio() {
  try {
    return std::make_unique<render::SdlAudioBackend>();
  } catch (const render::RenderError& error) {
    platform::Log::Warning(std::string(error.what()) + "; the game plays without sound");
    return nullptr;
  }
}

}  // namespace

WindowedGame::WindowedGame(content::GameContent content, std::chrono::steady_clock::time_point startedAt)
    : began(startedAt),
      window(render::WindowOptions{}),
      audio(OpenAudio()),
      renderer(FontPath()),
      session(std::move(content), audio.get()) {
  ShowFileNotices(session);
  ShareSender::Install();
  platform::AppFocus::Join(*this);
}

WindowedGame::~WindowedGame() { platform::AppFocus::Leave(*this); }

void WindowedGame::ShowFileNotices(GameSession& session) {
  platform::GameObject& safeArea = *session.Parts().battlefield.interface.canvas->Find("SafeArea");
  const auto& notices = KeptFile::Notices();
  if (!VoGameData::GameDataStatics::READ_FAULT.empty()) {
    content::SaveFaultNotice::Show(session.GetScene(), safeArea, VoGameData::GameDataStatics::READ_FAULT);
  } else if (!VoGameData::GameDataStatics::SET_ASIDE.empty()) {
    content::SaveFaultNotice::ShowSetAside(session.GetScene(), safeArea, VoGameData::GameDataStatics::SET_ASIDE);
  } else if (!notices.empty()) {
    std::string text;
    for (const KeptFile::Notice& notice : notices) text += (text.empty() ? "" : "\n\n") + notice.text;
    content::SaveFaultNotice::Show(session.GetScene(), safeArea, notices.front().title, text);
  }
}

void WindowedGame::OnFocusChanged(bool hasFocus) {
  if (audio) audio->SetPaused(!hasFocus);
}

int WindowedGame::Run(const CommandLine& commandLine) {
  const auto began = std::chrono::steady_clock::now();
#ifdef __EMSCRIPTEN__
  BrowserHooks::TakeStorageFault();
#endif
  auto game = std::make_unique<WindowedGame>(GameSetup::Prepare(commandLine), began);
#ifdef __EMSCRIPTEN__
  // The page keeps the game for as long as it is open; main returns and the browser runs the frames.
  BrowserHooks::Attach(game->Session());
  BrowserHooks::WatchLinks();
  emscripten_set_main_loop_arg([](void* running) { static_cast<WindowedGame*>(running)->BrowserFrame(); },
                               game.release(), 0, false);
#else
  while (game->DesktopFrame()) {
  }
#endif
  return 0;
}

void WindowedGame::Pace() {
  // The player's cap is the full rate; at rest the wait ends early for whatever the player or the window does.
  pacer.SetFramesPerSecond(rest.FramesPerSecond(platform::PlayerSettings::Current().frameRateCap));
}

#ifdef __EMSCRIPTEN__
void WindowedGame::BrowserFrame() {
  Pace();
  if (rest.Resting()) {
    const bool woken = pacer.SecondsUntilDue() > 0.0;
    if (woken && !window.EventWaiting()) return;
    SkipStillTime(woken);
  } else if (!pacer.DueAtRefresh()) {
    // The browser calls at the display's rate, which may be above the player's cap.
    return;
  }
  try {
    Frame(pacer.StartFrame());
    BrowserHooks::FrameDrawn();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "elvenguard: %s\n", error.what());
    emscripten_cancel_main_loop();
  }
}
#else
bool WindowedGame::DesktopFrame() {
  Pace();
  if (!rest.Resting()) return Frame(pacer.NextFrame());
  window.WaitForEvent(pacer.SecondsUntilDue());
  SkipStillTime(pacer.SecondsUntilDue() > 0.0);
  return Frame(pacer.StartFrame());
}
#endif

void WindowedGame::SkipStillTime(bool woken) {
  if (woken || rest.FramesPerSecond(FRAME_RATE) == FrameRest::STILL_REST_FRAME_RATE) session.RestartClock();
}

bool WindowedGame::Frame(double realSeconds) {
  platform::PlayerSettings& settings = platform::PlayerSettings::Current();
  const render::WindowEvents events = window.PumpEvents(session.GetScene().System<platform::Input>());
  if (events.closed) return false;
  if (events.muteToggled) {
    settings.muted = !settings.muted;
    // Kept as the settings panel's sound switch keeps it: the key and the switch are one setting.
    SettingsFile::Save();
  }
  if (audio) {
    audio->SetMuted(settings.muted);
    audio->SetVolume(settings.volume);
  }
  // Frames at rest come when something is due: only frames that follow each other tell what drawing costs.
  const bool unbroken = !rest.Resting();
  const std::int64_t framesBefore = session.GetScene().Time().frameCount;
  const bool reloaded = session.RunFor(realSeconds);
  // A display faster than the game's frames draws nothing new on the frames that ran none.
  if (!reloaded && !events.any && session.GetScene().Time().frameCount == framesBefore) return true;
  const bool moving =
      events.any || reloaded || (audio && audio->Sounding()) || platform::SceneMotion::InMotion(session.GetScene());
  rest.Observe(moving, !moving && platform::SceneMotion::AnimatesInView(session.GetScene()));
  // Once the rest is known: the music is mixed ahead until the frame after it.
  if (audio) audio->Pump(1.0f / static_cast<float>(rest.FramesPerSecond(settings.frameRateCap)));
  window.BindFramebuffer();
  renderer.Render(session.GetScene(), window.DrawableWidth(), window.DrawableHeight(), NextSceneScale(unbroken));
  window.Present();
  if (!presented) {
    presented = true;
    char line[96];
    std::snprintf(line, sizeof line, "First frame presented %.3f s after start",
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    platform::Log::Info(line);
  }
  return true;
}

float WindowedGame::NextSceneScale(bool unbroken) {
  const platform::PlayerSettings& settings = platform::PlayerSettings::Current();
  sceneScale.Follow(settings.graphics, 1.0f / window.PixelsPerPoint());
  const auto now = std::chrono::steady_clock::now();
  if (presented && unbroken && lastUnbroken)
    sceneScale.ObserveFrame(std::chrono::duration<double>(now - lastPresented).count(),
                            1.0 / static_cast<double>(settings.frameRateCap));
  else
    sceneScale.Interrupt();
  lastPresented = now;
  lastUnbroken = unbroken;
  return sceneScale.Scale();
}

std::string WindowedGame::FontPath() {
  return platform::Files::Join(GameSetup::AssetsFolder(), render::Renderer::FONT_FILE);
}

}  // namespace app
