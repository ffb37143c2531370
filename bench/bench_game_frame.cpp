// The frame a player sees: the shipped game's scene on the menu, in planning with elves on the board, a battle
// mid-way and the victory panel, each at 1280x720 and 1080x1920, on Mesa's software rasterizer with one thread
// unless LP_NUM_THREADS says otherwise. Every frame is run once and drawn twice, with the interface and without it,
// in turns, so both figures come from the same scene under the same load; their ratio is what the interface costs.
// The interface's own work in the last frame is counted too, in pixels: shaded anew and composited.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/GameSetup.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/WindowedGame.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "platform/NullAudioBackend.h"
#include "platform/Screen.h"
#include "render/OffscreenTarget.h"
#include "render/Renderer.h"
#include "render/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kScreens[] = {"menu", "planning", "battle", "victory"};
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 30;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// One hidden window for the program, whose context every benchmark draws with; llvmpipe reads its thread count
// when the context is made.
struct Drawing {
  static render::Window MakeWindow() {
    setenv("LP_NUM_THREADS", "1", 0);
    return render::Window(render::WindowOptions{"bench", 64, 64, true, false});
  }
  render::Window window = MakeWindow();
  render::Renderer renderer{app::WindowedGame::FontPath()};
};

Drawing& SharedDrawing() {
  static Drawing drawing;
  return drawing;
}

// range(0) the screen in kScreens, range(1) x range(2) its size in pixels.
void BM_GameFrame(benchmark::State& state) {
  render::Renderer& renderer = SharedDrawing().renderer;
  const std::string screen = kScreens[state.range(0)];
  const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
  const std::string data = "/tmp/elvenguard-bench-frame-" + std::to_string(getpid());
  std::filesystem::remove_all(data);
  const std::string scriptPath = std::string(ELVENGUARD_SOURCE_DIR) + "/bench/screens/" + screen + ".script";
  app::CommandLine commandLine;
  commandLine.mode = app::CommandLine::Mode::RUN;
  commandLine.script = scriptPath;
  commandLine.dataDir = data;
  const app::Script script =
      app::Script::Parse(platform::Files::ReadAllText(scriptPath), scriptPath, app::ScriptRunner::FRAME_TIME);

  platform::Screen::Reset();
  platform::Screen::SetResolution(width, height);
  platform::LogCapture log;
  platform::NullAudioBackend sounds;
  app::GameSession session(app::GameSetup::Prepare(commandLine), &sounds);
  std::ostringstream dumps;
  app::ScriptRunner(session, log, sounds, dumps).Play(script);

  const render::OffscreenTarget target(width, height);
  target.Bind();
  auto draw = [&](bool interface) {
    renderer.SetInterfaceShown(interface);
    const Clock::time_point start = Clock::now();
    renderer.Render(session.GetScene(), width, height);
    glFinish();
    return Milliseconds(Clock::now() - start);
  };
  // The interface's first picture is drawn whole, as a screen's first frame is; what the renderer kept of the
  // screen before (the benchmarks share it) fades out over a few frames.
  for (int frame = 0; frame < kSettleFrames; ++frame) {
    session.RunFrame(kFrame);
    draw(true);
  }
  std::vector<double> frames, hidden, redrawn, composited, opaque;
  bool interfaceFirst = true;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    session.RunFrame(kFrame);
    const double update = Milliseconds(Clock::now() - start);
    double shown = 0.0, bare = 0.0;
    if (interfaceFirst) {
      shown = draw(true);
      bare = draw(false);
    } else {
      bare = draw(false);
      shown = draw(true);
    }
    interfaceFirst = !interfaceFirst;
    frames.push_back(update + shown);
    redrawn.push_back(static_cast<double>(renderer.InterfacePixelsRedrawn()));
    composited.push_back(static_cast<double>(renderer.InterfacePixelsComposited()));
    opaque.push_back(static_cast<double>(renderer.InterfacePixelsOpaque()));
    hidden.push_back(update + bare);
  }
  renderer.SetInterfaceShown(true);
  const double frame = Median(frames), bareFrame = Median(hidden);
  state.counters["frame_ms"] = frame;
  state.counters["hidden_ui_ms"] = bareFrame;
  state.counters["ratio"] = bareFrame > 0.0 ? frame / bareFrame : 0.0;
  // Shares of the screen's pixels.
  const double pixels = static_cast<double>(width) * height;
  state.counters["ui_redrawn"] = Median(redrawn) / pixels;
  state.counters["ui_composited"] = Median(composited) / pixels;
  state.counters["ui_opaque"] = Median(opaque) / pixels;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameFrame)
    ->ArgNames({"screen", "width", "height"})
    ->ArgsProduct({{0, 1, 2, 3}, {1280}, {720}})
    ->ArgsProduct({{0, 1, 2, 3}, {1080}, {1920}})
    ->Iterations(60)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
