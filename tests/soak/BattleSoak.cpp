// Fights battle after battle in one scene, the board rebuilt for each, and fails when anything the battles
// leave behind grows: scene objects, components, routines, crowd agents, colliders, channel observers, the
// records of fallen units, resident memory.
//   battle_soak [BATTLES]    (200 by default)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessBattle.h"
#include "battle/Arrow.h"
#include "battle/BattleStateEndSubject.h"
#include "battle/BattleStateStartSubject.h"
#include "battle/UnitManager.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "content/Battlefield.h"
#include "content/StoryLevels.h"
#include "content/UnitStatistics.h"
#include "core/LevelText.h"
#include "core/UnitUpgrade.h"
#include "core/UpgradeConstants.h"
#include "platform/Navigation.h"
#include "platform/Physics.h"
#include "platform/Random.h"

namespace {

const std::string kAssets = std::string(ELVENGUARD_SOURCE_DIR) + "/assets";
constexpr float kMaxBattleSeconds = 120.0f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr UnitTypes kKinds[] = {UnitTypes::INFANTRY, UnitTypes::ARCHER, UnitTypes::PIKEMAN, UnitTypes::CAVALRY};

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's quarantine holds freed memory back, so resident memory says nothing under it.
constexpr bool kWatchMemory = false;
#else
constexpr bool kWatchMemory = true;
#endif
// Room for the allocator's slack, which stays within a tenth of a megabyte over the full run.
constexpr double kMemoryGrowthMegabytes = 2.0;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the scene holds between battles, once the board is cleared.
struct Census {
  std::size_t objects = 0, components = 0, routines = 0, agents = 0, colliders = 0, observers = 0;
  std::size_t unitRecords = 0;  // of units on the board or once on it that are still held

  static Census Of(platform::Scene& scene, std::vector<std::weak_ptr<platform::Object>>& unitRecords) {
    Census census;
    const auto walk = [&](const platform::GameObject& object, const auto& self) -> void {
      ++census.objects;
      census.components += object.Components().size();
      for (const auto& child : object.Children()) self(*child, self);
    };
    for (const auto& root : scene.Roots()) walk(*root, walk);
    census.routines = scene.Routines().Count();
    census.agents = scene.System<platform::Navigation>().ActiveAgentCount();
    census.colliders = scene.System<platform::Physics>().ColliderCount();
    census.observers = BattleState::Subjects::BattleStateStartSubject::onStartBattle(scene).Count() +
                       BattleState::Subjects::BattleStateEndSubject::onEndBattle(scene).Count();
    std::erase_if(unitRecords, [](const auto& record) { return record.expired(); });
    census.unitRecords = unitRecords.size();
    return census;
  }

  // The first measure that differs from `baseline`, or null.
  const char* GrewFrom(const Census& baseline) const {
    const std::pair<std::size_t, std::size_t> measures[] = {
        {objects, baseline.objects}, {components, baseline.components}, {routines, baseline.routines},
        {agents, baseline.agents},   {colliders, baseline.colliders},   {observers, baseline.observers}};
    const char* names[] = {"scene objects", "components", "routines", "crowd agents", "colliders", "observers"};
    for (std::size_t i = 0; i < std::size(measures); ++i)
      if (measures[i].first != measures[i].second) return names[i];
    return nullptr;
  }

  void Print(int battle, int battles, double megabytes) const {
    std::printf(
        "battle %d/%d: objects %zu, components %zu, routines %zu, crowd agents %zu, colliders %zu, "
        "observers %zu, unit records %zu, resident %.1f MB\n",
        battle, battles, objects, components, routines, agents, colliders, observers, unitRecords, megabytes);
    std::fflush(stdout);
  }
};

// A different army every battle: its size, kinds, tiles and upgrades go round in cycles of their own, the
// strikes through every level the blacksmith sells, which also keeps the battles short.
void PlaceArmy(DeskManager& desk, int battle, std::vector<std::weak_ptr<platform::Object>>& unitRecords) {
  VoGameData::UnitUpgrade upgrade;
  upgrade.attackDamageLevel = battle % (UpgradeConstants::maxPropertyLevel + 2);
  upgrade.healthLevel = (battle / 2) % 4;
  upgrade.movementSpeedLevel = battle % 3;
  upgrade.attackRangeLevel = battle % 2;
  upgrade.attackSpeedLevel = (battle / 3) % (UpgradeConstants::maxPropertyLevel + 2);
  std::vector<UnitTile*> free;
  for (const auto& tile : desk.tilePoints)
    if (auto* tileComponent = tile->GetComponent<UnitTile>(); tileComponent->IsFreeAllyTile())
      free.push_back(tileComponent);
  const int size = 3 + battle % 6;
  for (int i = 0; i < size; ++i) {
    UnitTile& tile = *free[static_cast<std::size_t>(battle * 7 + i * 5) % free.size()];
    if (tile.unit) continue;
    desk.PlaceUnit(kKinds[(battle + i) % 4], upgrade, tile);
  }
  for (const auto* container : {desk.allyUnits.Get(), desk.enemyUnits.Get()})
    for (const auto& unit : container->Children()) {
      unitRecords.push_back(unit);
      unitRecords.push_back(unit->GetComponent<UnitManager>()->shared_from_this());
    }
}

int Soak(int battles) {
  platform::Random::Seed(11);
  const std::vector<std::string> levels = content::StoryLevels::Load(kAssets);
  platform::Scene scene;
  const content::BattlefieldParts parts = content::Battlefield::Build(scene, content::UnitStatistics::Load(kAssets));
  DeskManager& desk = *parts.board.deskManager;
  std::vector<std::weak_ptr<platform::Object>> unitRecords;
  const int printEvery = std::max(1, battles / 20);
  const int warmUp = std::min(battles, 5);
  scene.RunFrame(kFrame);
  const Census baseline = Census::Of(scene, unitRecords);  // before any battle: every one must leave this behind
  double baselineMegabytes = 0.0;
  int victories = 0, unfinished = 0;
  double fought = 0.0;

  for (int battle = 1; battle <= battles; ++battle) {
    desk.CreateLevel(LevelText::Parse(levels[static_cast<std::size_t>(battle) % levels.size()]));
    PlaceArmy(desk, battle, unitRecords);
    const app::BattleOutcome outcome = app::HeadlessBattle::Fight(scene, parts, kMaxBattleSeconds);
    victories += outcome.victory;
    unfinished += !outcome.ended;
    fought += outcome.seconds;
    // Arrows still in flight go within their lifetime; then the board goes as it does when the player leaves.
    for (float t = 0.0f; t < Arrow::LIFETIME_SECONDS + 0.5f && scene.FindWithTag("Arrow"); t += kFrame)
      scene.RunFrame(kFrame);
    desk.ClearLevel();
    scene.RunFrame(kFrame);

    const Census census = Census::Of(scene, unitRecords);
    const double megabytes = ResidentMegabytes();
    if (battle == warmUp) baselineMegabytes = megabytes;
    const char* grown = census.GrewFrom(baseline);
    if (battle % printEvery == 0 || battle == 1 || grown) census.Print(battle, battles, megabytes);
    if (grown) {
      std::fprintf(stderr, "battle %d: the %s are not what they were before the first battle\n", battle, grown);
      return 1;
    }
    if (census.unitRecords != 0) {
      std::fprintf(stderr, "battle %d: %zu records of cleared units are still held\n", battle, census.unitRecords);
      return 1;
    }
    if (kWatchMemory && battle > warmUp && megabytes - baselineMegabytes > kMemoryGrowthMegabytes) {
      std::fprintf(stderr, "battle %d: resident memory grew from %.1f MB to %.1f MB\n", battle, baselineMegabytes,
                   megabytes);
      return 1;
    }
  }
  std::printf("%d battles, %.0f s of fighting: %d won, %d lost, %d not over after %.0f s; nothing grew\n", battles,
              fought, victories, battles - victories - unfinished, unfinished, kMaxBattleSeconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  char* end = nullptr;
  const long battles = argc > 1 ? std::strtol(argv[1], &end, 10) : 200;
  if (argc > 2 || (argc > 1 && (*end != '\0' || battles < 1 || battles > 100000))) {
    std::fprintf(stderr, "Usage: battle_soak [BATTLES]\n");
    return 2;
  }
  return Soak(static_cast<int>(battles));
}
