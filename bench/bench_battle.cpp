// A battle frame measured while the armies fight: the whole frame (every step, no rendering) next to its bare
// crowd update and sensing queries, and the whole frame as the armies grow.
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/HeadlessBattle.h"
#include "app/solver/Proof.h"
#include "battle/BattleStateController.h"
#include "battle/UnitManager.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "content/Battlefield.h"
#include "content/StoryLevels.h"
#include "content/UnitStatistics.h"
#include "core/LevelText.h"
#include "core/UnitUpgrade.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Random.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;  // the armies have met
// Timed before the battle is fought afresh: short enough that the armies keep nearly all their units (the
// counter "fighting" shows how many), so a frame of N units is measured with about N.
constexpr int kFightFrames = 60;
constexpr platform::LayerMask kUnitBodies = platform::LayerMask{1} << platform::Layers::IGNORE_RAYCAST;
constexpr UnitTypes kKinds[] = {UnitTypes::INFANTRY, UnitTypes::ARCHER, UnitTypes::PIKEMAN, UnitTypes::CAVALRY};

// Boards with a unit on every tile, the player's half of the columns against the enemy's half; the density of
// the story board (56 units) at every size.
struct Shape {
  int units, columns, rows;
};
constexpr Shape kShapes[] = {{56, 8, 7}, {100, 10, 10}, {500, 20, 25}, {1000, 40, 25}};
Shape ShapeFor(int units) {
  for (const Shape& shape : kShapes)
    if (shape.units == units) return shape;
  std::abort();
}

std::shared_ptr<TableData> FullBoard(Shape shape) {
  auto level = std::make_shared<TableData>();
  for (int c = 0; c < shape.columns; ++c) {
    auto column = std::make_shared<ColumnData>();
    for (int r = 0; r < shape.rows; ++r) {
      auto tile = std::make_shared<TileData>();
      const bool enemy = c >= shape.columns / 2;
      tile->teamType = enemy ? TeamTypes::TWO : TeamTypes::ONE;
      tile->unitType = enemy ? kKinds[(c + r) % 4] : UnitTypes::NONE;
      column->columnData.push_back(std::move(tile));
    }
    level->tableData.push_back(std::move(column));
  }
  return level;
}

class Battle {
 public:
  explicit Battle(int units)
      : shape(ShapeFor(units)),
        parts(content::Battlefield::Build(
            scene, content::UnitStatistics::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets"))),
        desk(*parts.board.deskManager) {
    desk.zSize = shape.rows;
    Rebuild();
  }

  // A fresh board and armies, the battle started and the armies met.
  void Rebuild() {
    platform::Random::Seed(5);
    desk.CreateLevel(FullBoard(shape));
    const VoGameData::UnitUpgrade none;
    for (std::size_t i = 0; i < desk.tilePoints.size(); ++i) {
      auto& tile = *desk.tilePoints[i]->GetComponent<UnitTile>();
      if (tile.tileData->teamType == TeamTypes::ONE) desk.PlaceUnit(kKinds[(i + 1) % 4], none, tile);
    }
    std::vector<platform::GameObject*> units;
    scene.FindAllWithTag("Unit", units);
    for (platform::GameObject* unit : units) unit->GetComponent<UnitManager>()->isDeath = false;
    parts.board.battleStateController->StartBattle();
    for (int i = 0; i < kWarmUpFrames; ++i) scene.RunFrame(kFrame);
    fought = 0;
  }

  // The whole frame; false once the battle is to be fought afresh.
  bool Frame() {
    scene.RunFrame(kFrame);
    return ++fought < kFightFrames && desk.allyUnits->ChildCount() > 0 && desk.enemyUnits->ChildCount() > 0;
  }

  // What the frame cannot do without: one crowd step, and every unit still fighting one sensing query as
  // units sense, on the layer of their bodies.
  void BareFrame() {
    if (sensors.empty())
      for (const auto* container : {desk.allyUnits.Get(), desk.enemyUnits.Get()})
        for (const auto& unit : container->Children()) sensors.push_back(unit.get());
    scene.System<platform::Navigation>().OnBeforeUpdate(scene.Time());
    auto& physics = scene.System<platform::Physics>();
    for (const platform::GameObject* unit : sensors) {
      found.clear();
      physics.OverlapSphere(unit->Position(), unit->GetComponent<UnitManager>()->sensingRange, found, kUnitBodies);
    }
    benchmark::DoNotOptimize(found.data());
  }
  bool BareDone() {
    if (++fought < kFightFrames) return false;
    sensors.clear();
    return true;
  }

  std::size_t Units() const { return desk.allyUnits->ChildCount() + desk.enemyUnits->ChildCount(); }

 private:
  Shape shape;
  platform::Scene scene;
  content::BattlefieldParts parts;
  DeskManager& desk;
  int fought = 0;
  std::vector<const platform::GameObject*> sensors;
  std::vector<platform::Collider*> found;
};

void FullFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  double fighting = 0.0;
  for (auto _ : state) {
    const bool goesOn = battle.Frame();
    fighting += static_cast<double>(battle.Units());
    if (!goesOn) {
      state.PauseTiming();
      battle.Rebuild();
      state.ResumeTiming();
    }
  }
  state.counters["fighting"] = fighting / static_cast<double>(state.iterations());
}
BENCHMARK(FullFrame)->Arg(56)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void BareFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    battle.BareFrame();
    if (battle.BareDone()) {
      state.PauseTiming();
      battle.Rebuild();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BareFrame)->Arg(56)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Whole battles as the solver fights them, one after another on one core: a story level with its shipped proof
// army, in a scene of its own each time, on the navigation mesh built for the first. Items per second are battles per
// second per core.
void StoryBattle(benchmark::State& state) {
  const std::string assets = std::string(ELVENGUARD_SOURCE_DIR) + "/assets";
  const auto statistics = content::UnitStatistics::Load(assets);
  const auto level =
      LevelText::Parse(content::StoryLevels::Load(assets).at(static_cast<std::size_t>(state.range(0)) - 1));
  char name[32];
  std::snprintf(name, sizeof name, "%02d.json", static_cast<int>(state.range(0)));
  const auto proof = app::solver::Proof::Load(assets + "/levels/proofs/" + name);
  const auto progress = VoGameData::GameData::CreateDefault();
  platform::NavigationMeshStore meshes;
  double gameSeconds = 0.0;
  for (auto _ : state) {
    const app::BattleOutcome outcome =
        app::HeadlessBattle::FightLevel(statistics, level, proof.best, *progress, 180.0f, name, &meshes);
    gameSeconds += outcome.seconds;
    benchmark::DoNotOptimize(outcome.victory);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["gameSeconds"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(StoryBattle)->Arg(1)->Arg(12)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
