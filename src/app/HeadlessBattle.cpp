/*
 * Turns a level, an army and the saved upgrades into a battle result that can be compared or
 * printed as JSON. Run reads the operands and passes them to FightLevel, which builds a scene for
 * this one battle, creates the level, places the army and leaves the stepping of frames to Fight.
 * The order counts: units need the level's tiles to stand on, and the starting health must be read
 * before the first frame. Unusable operands end in an exception, while an unreadable save only
 * costs the army its upgrades.
 */
#include "app/HeadlessBattle.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <utility>

#include "app/FrameClock.h"
#include "app/GameSetup.h"
#include "app/InputError.h"
#include "app/LevelOperand.h"
#include "battle/BattleStateController.h"
#include "battle/BattleStateEndSubject.h"
#include "battle/StartAtFrameBegin.h"
#include "battle/UnitManager.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "core/FileLimits.h"
#include "core/GameDataStatics.h"
#include "core/LevelText.h"
#include "core/ProgressLimits.h"
#include "core/SaveText.h"
#include "core/Tags.h"
#include "core/UnitKinds.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Navigation.h"
#include "platform/SceneSystem.h"
#include "platform/ViewFacing.h"

namespace app {

namespace {

// An empty answer means the tile is free. The null check must stay first, since the others read
// through the pointer.
std::string WhyNotFree(const UnitTile* tile) {
  if (!tile) return "there is no such tile";
  if (tile->tileData->tileType != TileTypes::NORMAL) return "the tile is not a normal tile";
  if (tile->tileData->teamType != TeamTypes::ONE) return "the tile is an enemy tile";
  if (tile->unit) return "another unit already stands there";
  return {};
}

// Every kind is set to 0 first, so that one wiped out is still listed. A unit counts by being a
// child of the container; its health is not looked at.
void CountSurvivors(const platform::GameObject& container, std::map<UnitTypes, int>& out) {
  for (const UnitKind& kind : kUnitKinds) out[kind.type] = 0;
  for (const auto& unit : container.Children())
    if (const auto* manager = unit->GetComponent<UnitManager>()) ++out[manager->unitType];
}

// Heard from the battle-end channel for the length of one fight.
class EndWatch final : public BattleState::Interfaces::IBattleEnd {
 public:
  explicit EndWatch(platform::Scene& scene) : scene(scene) {
    BattleState::Subjects::BattleStateEndSubject::onEndBattle(scene).Join(Callback());
  }
  ~EndWatch() override { BattleState::Subjects::BattleStateEndSubject::onEndBattle(scene).Leave(Callback()); }
  // The channel holds this object's address, so a copy would leave with a callback that never
  // joined.
  EndWatch(const EndWatch&) = delete;
  EndWatch& operator=(const EndWatch&) = delete;
  void OnBattleEnd(bool isVictory) override {
    ended = true;
    victory = isVictory;
  }
  bool ended = false;
  bool victory = false;

 private:
  // Join and Leave both take the pair from here, so that they name the same object and method.
  BattleState::OnEndBattle Callback() { return {this, &IBattleEnd::OnBattleEnd}; }
  platform::Scene& scene;
};

// Health left in a unit container, as units count it (a unit below 0 has none); wide enough for any army's sum.
std::int64_t HealthIn(const platform::GameObject& container) {
  std::int64_t total = 0;
  for (const auto& unit : container.Children())
    if (const auto* manager = unit->GetComponent<UnitManager>()) total += std::max(manager->health, 0);
  return total;
}

// A side that started with nothing gets 0 instead of a division by zero; 150 of 200 gives 0.75.
// The division is done in double, because a float no longer holds every whole number above
// 16,777,216.
float Share(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? static_cast<float>(static_cast<double>(part) / static_cast<double>(whole)) : 0.0f;
}

}  // namespace

// No save file at all is an ordinary new game and passes without a warning; only a file that
// exists and fails to read or parse is reported.
std::shared_ptr<VoGameData::GameData> HeadlessBattle::ReadProgress() {
  const std::string path = VoGameData::GameDataStatics::PATH_NAME();
  if (!platform::Files::Exists(path)) return VoGameData::GameData::CreateDefault();
  try {
    auto data = VoGameData::SaveText::Parse(platform::Files::ReadAllText(path, FileLimits::SAVE));
    const std::string fileName = std::string(VoGameData::GameDataStatics::FILE_NAME) + ".json";
    for (const std::string& line : VoGameData::ProgressLimits::HoldInRange(*data, fileName))
      platform::Log::Warning(line);
    return data;
  } catch (const std::exception& error) {
    platform::Log::Warning("The save file " + path + " cannot be read (" + error.what() +
                           "); the army fights without upgrades");
    return VoGameData::GameData::CreateDefault();
  }
}

std::shared_ptr<TableData> HeadlessBattle::ReadLevel(const std::string& path) {
  try {
    return LevelText::Parse(platform::Files::ReadAllText(path, FileLimits::LEVEL_TEXT));
  } catch (const platform::FileError& error) {
    // A FileError passes on its own words, while the parser was given only the text, so its
    // message gets the path put in front.
    throw InputError(error.what());
  } catch (const LevelTextError& error) {
    throw InputError(path + ": " + error.what());
  }
}

platform::Json BattleOutcome::ToJson() const {
  auto side = [](const std::map<UnitTypes, int>& survivors) {
    platform::Json json = platform::Json::object();
    // Every kind gets a key, 0 when the map lacks it, so that an outcome with empty maps still
    // prints in full.
    for (const UnitKind& kind : kUnitKinds)
      json[kind.upperName] = survivors.count(kind.type) ? survivors.at(kind.type) : 0;
    return json;
  };
  platform::Json json = platform::Json::object();
  json["victory"] = victory;
  json["ended"] = ended;
  json["frames"] = frames;
  json["seconds"] = platform::ToJson(seconds);
  json["allies"] = side(allies);
  json["enemies"] = side(enemies);
  json["health"] = {{"allies", platform::ToJson(allyHealth)}, {"enemies", platform::ToJson(enemyHealth)}};
  return json;
}

void HeadlessBattle::PlaceArmy(DeskManager& desk, const std::vector<ArmyEntry>& army,
                               const VoGameData::GameData& progress, const std::string& armyName) {
  // Each tile is checked just before its unit is placed, so the check sees the units placed
  // earlier. A throw midway leaves those on the board. The index in the message counts from 0.
  for (std::size_t i = 0; i < army.size(); ++i) {
    const ArmyEntry& entry = army[i];
    UnitTile* tile = desk.TileAt(entry.column, entry.row);
    const std::string why = WhyNotFree(tile);
    if (!why.empty())
      throw InputError(armyName + ": [" + std::to_string(i) + "] (column " + std::to_string(entry.column) + ", row " +
                       std::to_string(entry.row) + "): not a free ally tile: " + why);
    // The kind's `upgrades` is a pointer to a member of the progress, which picks that kind's
    // upgrades without a case for each.
    desk.PlaceUnit(entry.unitType, *(progress.*UnitKinds::OrInfantry(entry.unitType).upgrades), *tile);
  }
}

// All units are woken before the controller is told, so that nothing the start sets off meets a
// unit still marked dead.
void HeadlessBattle::StartBattle(platform::Scene& scene, BattleState::BattleStateController& controller) {
  std::vector<platform::GameObject*> units;
  scene.FindAllWithTag(Tags::UNIT, units);
  for (platform::GameObject* unit : units)
    if (auto* manager = unit->GetComponent<UnitManager>()) manager->isDeath = false;
  controller.StartBattle();
}

BattleOutcome HeadlessBattle::Fight(platform::Scene& scene, const content::BattlefieldParts& parts, float maxSeconds) {
  const DeskManager& desk = *parts.board.deskManager;
  // Joined before the first frame, so that no end is missed; it leaves the channel when the
  // function does, by an exception too.
  EndWatch watch(scene);
  const std::int64_t allyStart = HealthIn(*desk.allyUnits);
  const std::int64_t enemyStart = HealthIn(*desk.enemyUnits);
  // Only stored here: the battle starts inside the first RunFrame below. The references it holds
  // are good only during this call.
  scene.System<BattleState::StartAtFrameBegin>().start = [&scene, &parts] {
    StartBattle(scene, *parts.board.battleStateController);
  };

  BattleOutcome outcome;
  while (!watch.ended && outcome.seconds < maxSeconds) {
    // The last frame is cut to fit the limit: with 0.02 seconds, the first frame takes about
    // 0.0167 and the second the remaining 0.0033.
    const float frame = std::min(FrameClock::FRAME_TIME, maxSeconds - outcome.seconds);
    scene.RunFrame(frame);
    outcome.seconds += frame;
    ++outcome.frames;
  }
  // A fight given no time at all never started: nothing may start it later, once `parts` is gone.
  scene.System<BattleState::StartAtFrameBegin>().start = nullptr;
  // When time runs out both flags stay false, so `victory` alone does not tell a defeat from an
  // undecided battle.
  outcome.ended = watch.ended;
  outcome.victory = watch.victory;
  CountSurvivors(*desk.allyUnits, outcome.allies);
  CountSurvivors(*desk.enemyUnits, outcome.enemies);
  outcome.allyHealth = Share(HealthIn(*desk.allyUnits), allyStart);
  outcome.enemyHealth = Share(HealthIn(*desk.enemyUnits), enemyStart);
  return outcome;
}

BattleOutcome HeadlessBattle::FightLevel(const std::vector<content::UnitStatistics>& statistics,
                                         const std::shared_ptr<TableData>& level, const std::vector<ArmyEntry>& army,
                                         const VoGameData::GameData& progress, float maxSeconds,
                                         const std::string& armyName, platform::NavigationMeshStore* meshes) {
  // The scene dies with this call and `parts` points into it, so the outcome is returned by value.
  platform::Scene scene;
  scene.System<platform::ViewFacing>().viewed = false;
  // Set before the board is built, so that the store is in place when the level needs its mesh;
  // null means no store.
  scene.System<platform::Navigation>().meshStore = meshes;
  const content::BattlefieldParts parts = content::Battlefield::Build(scene, statistics);
  parts.board.deskManager->CreateLevel(level);
  PlaceArmy(*parts.board.deskManager, army, progress, armyName);
  return Fight(scene, parts, maxSeconds);
}

// Only the store outlives the call: no army is placed and no frame runs.
void HeadlessBattle::KeepNavigationMesh(const std::vector<content::UnitStatistics>& statistics,
                                        const std::shared_ptr<TableData>& level,
                                        platform::NavigationMeshStore& meshes) {
  platform::Scene scene;
  scene.System<platform::Navigation>().meshStore = &meshes;
  content::Battlefield::Build(scene, statistics).board.deskManager->CreateLevel(level);
}

int HeadlessBattle::Run(const CommandLine& commandLine) {
  // Comes first, because it sets the data folder and the random seed for the steps after it.
  const content::GameContent content = GameSetup::Prepare(commandLine);
  const LevelOperand operand = LevelOperand::Read(commandLine.battleLevel, content);
  if (commandLine.battleArmy.empty() && !operand.army)
    throw UsageError("battle needs LEVEL.json and ARMY.json, or a CODE that holds an army");
  // Names the army's source in error messages: the level operand itself when the army came with
  // it.
  const std::string armyName = commandLine.battleArmy.empty() ? commandLine.battleLevel : commandLine.battleArmy;
  // An army file given on the command line wins over an army held by the level operand.
  const std::vector<ArmyEntry> army =
      commandLine.battleArmy.empty() ? *operand.army : ArmyFile::Load(commandLine.battleArmy);
  const BattleOutcome outcome =
      FightLevel(content.unitStatistics, operand.level, army, *ReadProgress(), commandLine.maxSeconds, armyName);
  std::cout << outcome.ToJson().dump() << std::endl;
  // A lost or undecided battle is a result too, so it also exits with 0.
  return 0;
}

}  // namespace app
