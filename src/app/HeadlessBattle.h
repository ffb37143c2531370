// Fights one battle without a window: the level, the player's army on its tiles, the battle to its
// announced end (or a time limit), and what was left of both armies.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ArmyFile.h"
#include "app/CommandLine.h"
#include "content/Battlefield.h"
#include "core/GameData.h"
#include "core/TableData.h"
#include "platform/Json.h"
#include "platform/NavigationMeshStore.h"
#include "platform/Scene.h"

class DeskManager;
namespace BattleState {
class BattleStateController;
}

namespace app {

struct BattleOutcome {
  bool victory = false;
  bool ended = false;
  int frames = 0;
  float seconds = 0.0f;             // game time fought
  std::map<UnitTypes, int> allies;  // survivors by kind
  std::map<UnitTypes, int> enemies;
  // Health the survivors still have, as a share of the health the side started with.
  float allyHealth = 0.0f;
  float enemyHealth = 0.0f;

  // {"victory", "ended", "frames", "seconds", "allies": {"ARCHER", "INFANTRY", "PIKEMAN", "CAVALRY"}, "enemies": {...},
  //  "health": {"allies", "enemies"}}
  platform::Json ToJson() const;
  bool operator==(const BattleOutcome&) const = default;
};

class HeadlessBattle {
 public:
  // Puts the army on the board as purchases do, without spending red gold; throws InputError naming
  // `armyName` and the entry whose tile is not a free ally tile.
  static void PlaceArmy(DeskManager& desk, const std::vector<ArmyEntry>& army, const VoGameData::GameData& progress,
                        const std::string& armyName);
  // As the start button does: every unit on the board is woken and the battle-start channel notified.
  static void StartBattle(platform::Scene& scene, BattleState::BattleStateController& controller);
  // Starts the battle as a tap on the start button does, in the event system's turn of the first frame, and steps
  // the window's frames of FrameClock::FRAME_TIME until its end is announced or `maxSeconds` of game time have
  // passed: the battle the window shows, frame for frame.
  static BattleOutcome Fight(platform::Scene& scene, const content::BattlefieldParts& parts, float maxSeconds);
  // One battle in a scene of its own, which nothing draws, as the battle command fights it; throws InputError as
  // PlaceArmy does. With `meshes` the board's navigation mesh is taken from there when it holds it, else kept there.
  static BattleOutcome FightLevel(const std::vector<content::UnitStatistics>& statistics,
                                  const std::shared_ptr<TableData>& level, const std::vector<ArmyEntry>& army,
                                  const VoGameData::GameData& progress, float maxSeconds, const std::string& armyName,
                                  platform::NavigationMeshStore* meshes = nullptr);
  // Builds the level's board in a scene of its own, so that `meshes` holds its navigation mesh.
  static void KeepNavigationMesh(const std::vector<content::UnitStatistics>& statistics,
                                 const std::shared_ptr<TableData>& level, platform::NavigationMeshStore& meshes);
  // The upgrades of the save in the data folder when it can be read, else none; a battle never writes it.
  static std::shared_ptr<VoGameData::GameData> ReadProgress();
  // The level text at `path`; throws InputError naming the file.
  static std::shared_ptr<TableData> ReadLevel(const std::string& path);
  // The whole mode: prints one JSON line; returns the exit code.
  static int Run(const CommandLine& commandLine);
};

}  // namespace app
