// The window's costs on the machine at hand (on Mesa's software rasterizer where there is no card): a frame of
// the full 28-against-28 battle at 1280x720 and 1080x1920, its update and its drawing; the unit portraits of the
// purchase panel at 1080x1920, drawn afresh and kept; and the cold start of the shipped executable to its first
// presented frame.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/HeadlessBattle.h"
#include "board/DeskManager.h"
#include "content/Battlefield.h"
#include "content/UnitStatistics.h"
#include "content/UnitTemplates.h"
#include "content/Widgets.h"
#include "core/GameData.h"
#include "platform/Canvas.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "render/MeshLibrary.h"
#include "render/ModelPictures.h"
#include "render/OffscreenTarget.h"
#include "render/Renderer.h"
#include "render/Window.h"
#include "render/WorldPass.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;  // the armies have met
constexpr UnitTypes kKinds[] = {UnitTypes::INFANTRY, UnitTypes::ARCHER, UnitTypes::PIKEMAN, UnitTypes::CAVALRY};

// The story board with a unit on every tile: 28 undead on the enemy half, 28 elves on the player's.
std::shared_ptr<TableData> FullBoard() {
  auto level = std::make_shared<TableData>();
  for (int c = 0; c < 8; ++c) {
    auto column = std::make_shared<ColumnData>();
    for (int r = 0; r < 7; ++r) {
      auto tile = std::make_shared<TileData>();
      const bool enemy = c >= 4;
      tile->teamType = enemy ? TeamTypes::TWO : TeamTypes::ONE;
      tile->unitType = enemy ? kKinds[(c + r) % 4] : UnitTypes::NONE;
      column->columnData.push_back(std::move(tile));
    }
    level->tableData.push_back(std::move(column));
  }
  return level;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// One hidden window for the program, whose context every benchmark draws with.
struct Drawing {
  render::Window window{render::WindowOptions{"bench", kWidth, kHeight, true, false}};
  render::Renderer renderer{ELVENGUARD_FONT};
};

Drawing& SharedDrawing() {
  static Drawing drawing;
  return drawing;
}

// One frame as the window runs it, at a screen of range(0) x range(1) pixels with the 3D scene at range(2) percent of
// them each way: the scene's update, then the drawing, waited for until it is done.
void BM_BattleFrame(benchmark::State& state) {
  render::Renderer& renderer = SharedDrawing().renderer;
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const float sceneScale = static_cast<float>(state.range(2)) / 100.0f;
  platform::Screen::SetResolution(width, height);
  const render::OffscreenTarget target(width, height);
  platform::Random::Seed(1);
  platform::Scene scene;
  const content::BattlefieldParts parts =
      content::Battlefield::Build(scene, content::UnitStatistics::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets"));
  DeskManager& desk = *parts.board.deskManager;
  desk.CreateLevel(FullBoard());
  std::vector<app::ArmyEntry> army;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 7; ++r) army.push_back({kKinds[(c + r + 1) % 4], c, r});
  app::HeadlessBattle::PlaceArmy(desk, army, *VoGameData::GameData::CreateDefault(), "the benchmark's army");
  app::HeadlessBattle::StartBattle(scene, *parts.board.battleStateController);
  for (int frame = 0; frame < kWarmUpFrames; ++frame) scene.RunFrame(kFrame);

  std::vector<double> updates, draws, frames;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    scene.RunFrame(kFrame);
    const Clock::time_point updated = Clock::now();
    target.Bind();
    renderer.Render(scene, width, height, sceneScale);
    glFinish();
    const Clock::time_point drawn = Clock::now();
    updates.push_back(Milliseconds(updated - start));
    draws.push_back(Milliseconds(drawn - updated));
    frames.push_back(Milliseconds(drawn - start));
  }
  state.counters["median_frame_ms"] = Median(frames);
  state.counters["median_update_ms"] = Median(updates);
  state.counters["median_render_ms"] = Median(draws);
  state.counters["units_left"] = static_cast<double>(desk.allyUnits->ChildCount() + desk.enemyUnits->ChildCount());
}
// Ten seconds of the battle after the armies met, fought afresh for every repetition.
BENCHMARK(BM_BattleFrame)
    ->Args({kWidth, kHeight, 100})
    ->Args({1080, 1920, 100})
    // A phone at three device pixels to a point: every pixel (Sharp), and the points alone (Battery, Balanced's floor).
    ->Args({1170, 2532, 100})
    ->Args({1170, 2532, 33})
    ->Iterations(600)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

// The purchase panel's four unit buttons as a 1080x1920 screen shows them, each with its portrait.
constexpr int kPhoneWidth = 1080;
constexpr int kPhoneHeight = 1920;
constexpr glm::vec2 kUnitButton{237.0f, 211.0f};
constexpr glm::vec2 kPortrait{208.0f, 110.0f};

std::vector<platform::ModelPicture*> PurchasePanel(platform::Scene& scene, const content::UnitTemplateSet& units) {
  platform::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<platform::RectTransform>();
  canvas.AddComponent<platform::Canvas>();
  std::vector<platform::ModelPicture*> portraits;
  platform::GameObject* models[] = {units.infantryElf, units.pikemanElf, units.archerElf, units.cavalryElf};
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 corner(24.0f + static_cast<float>(i) * 258.0f, 400.0f);
    platform::Button& button =
        content::Widgets::Button(scene, "Unit", &canvas, {{0.0f, 0.0f}, {0.0f, 0.0f}, corner, corner + kUnitButton},
                                 glm::vec4(0.16f, 0.42f, 0.85f, 1.0f));
    portraits.push_back(&content::Widgets::Portrait(
        scene, button.GetGameObject(), content::Anchoring::Fractions(0.06f, 0.45f, 0.94f, 0.97f), models[i]));
  }
  return portraits;
}

// The first frame that shows the portraits draws each model into its picture: four pictures drawn afresh.
void BM_PortraitsDrawnAfresh(benchmark::State& state) {
  SharedDrawing();
  const render::MeshLibrary meshes;
  render::WorldPass world;
  platform::Scene scene;
  const content::UnitTemplateSet units = content::UnitTemplates::Build(
      scene, content::UnitStatistics::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets"));
  const std::vector<platform::ModelPicture*> portraits = PurchasePanel(scene, units);
  for (auto _ : state) {
    render::ModelPictures pictures(meshes, world);
    for (const platform::ModelPicture* portrait : portraits)
      pictures.Texture(*portrait->model, *portrait, static_cast<int>(kPortrait.x), static_cast<int>(kPortrait.y));
    glFinish();
  }
}
BENCHMARK(BM_PortraitsDrawnAfresh)->Iterations(50)->Repetitions(3)->Unit(benchmark::kMillisecond);

// A whole 1080x1920 frame of the four buttons, without their portraits (0) and with them kept from earlier frames (1).
void BM_PurchasePanelFrame(benchmark::State& state) {
  render::Renderer& renderer = SharedDrawing().renderer;
  platform::Screen::SetResolution(kPhoneWidth, kPhoneHeight);
  const render::OffscreenTarget target(kPhoneWidth, kPhoneHeight);
  platform::Scene scene;
  const content::UnitTemplateSet units = content::UnitTemplates::Build(
      scene, content::UnitStatistics::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets"));
  for (platform::ModelPicture* portrait : PurchasePanel(scene, units))
    portrait->GetGameObject()->SetActive(state.range(0) == 1);
  scene.RunFrame(kFrame);
  target.Bind();
  renderer.Render(scene, kPhoneWidth, kPhoneHeight);
  for (auto _ : state) {
    renderer.Render(scene, kPhoneWidth, kPhoneHeight);
    glFinish();
  }
}
BENCHMARK(BM_PurchasePanelFrame)->Arg(0)->Arg(1)->Iterations(100)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The shipped executable started as a player starts it, offscreen, until it logs its first presented frame.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
  const std::string data = "/tmp/elvenguard-bench-" + std::to_string(getpid());
  std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
  for (char** variable = environ; *variable; ++variable)
    if (std::strncmp(*variable, "SDL_VIDEODRIVER=", 16) != 0 && std::strncmp(*variable, "SDL_AUDIODRIVER=", 16) != 0)
      environment.emplace_back(*variable);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string program = ELVENGUARD_EXECUTABLE, option = "--data-dir", folder = data;
  char* argv[] = {program.data(), option.data(), folder.data(), nullptr};

  for (auto _ : state) {
    int pipeline[2];
    if (pipe(pipeline) != 0) state.SkipWithError("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeline[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeline[0]);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeline[1]);
    std::string seen;
    char buffer[512];
    ssize_t got = 0;
    while (spawned == 0 && seen.find("First frame presented") == std::string::npos &&
           (got = read(pipeline[0], buffer, sizeof buffer)) > 0)
      seen.append(buffer, static_cast<std::size_t>(got));
    const Clock::time_point presented = Clock::now();
    close(pipeline[0]);
    if (spawned == 0) {
      kill(child, SIGTERM);
      waitpid(child, nullptr, 0);
    }
    if (seen.find("First frame presented") == std::string::npos) {
      state.SkipWithError(("the game presented no frame: " + seen).c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(presented - start).count());
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Iterations(10)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
