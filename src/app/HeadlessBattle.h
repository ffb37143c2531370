// Fights one battle without a window: the level, the player's army on its tiles, the battle to its
// announced end (or a time limit), and what was left of both armies.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/ArmyFile.h"
#include "app/CommandLine.h"
#include "content/Battlefield.h"
#include "core/GameData.h"
#include "core/TableData.h"
#include "platform/Json.h"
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
  std::map<UnitTypes, int> allies;  // survivors by kind
  std::map<UnitTypes, int> enemies;

  float Seconds() const;
  // {"victory", "ended", "frames", "seconds", "allies": {"ARCHER", "INFANTRY", "PIKEMAN", "CAVALRY"}, "enemies": {...}}
  platform::Json ToJson() const;
  bool operator==(const BattleOutcome&) const = default;
};

class HeadlessBattle {
 public:
  static constexpr float FRAME_TIME = 1.0f / 60.0f;

  // Puts the army on the board as purchases do, without spending red gold; throws InputError naming
  // `armyName` and the entry whose tile is not a free ally tile.
  static void PlaceArmy(DeskManager& desk, const std::vector<ArmyEntry>& army, const VoGameData::GameData& progress,
                        const std::string& armyName);
  // As the start button does: every unit on the board is woken and the battle-start channel notified.
  static void StartBattle(platform::Scene& scene, BattleState::BattleStateController& controller);
  // Starts the battle as the start button does and steps frames of FRAME_TIME until its end is
  // announced or `maxSeconds` of game time have passed.
  static BattleOutcome Fight(platform::Scene& scene, const content::BattlefieldParts& parts, float maxSeconds);
  // The whole mode: prints one JSON line; returns the exit code.
  static int Run(const CommandLine& commandLine);
};

}  // namespace app
