/*
 * Plays a whole battle without a player and checks that it ends once, in a plausible time and
 * identically when repeated. Fight builds a fresh scene, places the army, listens for the end and
 * steps frames until it comes. What it returns is compared field by field between two runs.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/BattleStateController.h"
#include "battle/BattleStateEndSubject.h"
#include "battle/UnitManager.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "content/Battlefield.h"
#include "content/StoryLevels.h"
#include "core/LevelText.h"
#include "platform/Random.h"

namespace {

const std::string kAssets = std::string(ELVENGUARD_SOURCE_DIR) + "/assets";

struct EndListener : BattleState::Interfaces::IBattleEnd {
  int ends = 0;
  bool victory = false;
  void OnBattleEnd(bool isVictory) override {
    ++ends;
    victory = isVictory;
  }
};

// The defaulted comparison includes the frame count, so two runs are equal only if they ended in
// the very same frame.
struct Outcome {
  int frames = 0;
  int ends = 0;
  bool victory = false;
  std::map<int, int> survivors;  // unit type -> count, both sides: ally types positive, enemy negative
  bool operator==(const Outcome&) const = default;
};

Outcome Fight(const std::vector<std::pair<UnitTypes, int>>& army, int level) {
  // Seeded before anything is built, so both runs draw the same random numbers from the start.
  platform::Random::Seed(7);
  platform::Scene scene;
  const auto parts = content::Battlefield::Build(scene, content::UnitStatistics::Load(kAssets));
  DeskManager& desk = *parts.board.deskManager;
  desk.CreateLevel(LevelText::Parse(content::StoryLevels::Load(kAssets)[static_cast<std::size_t>(level)]));
  for (const auto& [kind, tileIndex] : army)
    desk.PlaceUnit(kind, VoGameData::UnitUpgrade{}, *desk.tilePoints[static_cast<std::size_t>(tileIndex)]->GetComponent<UnitTile>());

  EndListener listener;
  BattleState::OnEndBattle callback{&listener, &BattleState::Interfaces::IBattleEnd::OnBattleEnd};
  // Joined before the battle starts so that no end is missed. The callback points at a local
  // listener and must leave again before this function returns.
  BattleState::Subjects::BattleStateEndSubject::onEndBattle.Join(callback);
  parts.board.battleStateController->StartBattle();
  Outcome outcome;
  // The limit of 18000 frames, five minutes of battle, keeps a fight that never ends from hanging
  // the test.
  while (listener.ends == 0 && outcome.frames < 60 * 300) {
    scene.RunFrame(1.0f / 60.0f);
    ++outcome.frames;
  }
  // A few more frames: the end is announced once.
  for (int i = 0; i < 30; ++i) scene.RunFrame(1.0f / 60.0f);
  BattleState::Subjects::BattleStateEndSubject::onEndBattle.Leave(callback);
  outcome.ends = listener.ends;
  outcome.victory = listener.victory;
  // Allies add to a type's entry and enemies subtract from it, so three survivors of one type
  // count as 3 or as -3.
  for (const auto& unit : desk.allyUnits->Children()) ++outcome.survivors[static_cast<int>(unit->GetComponent<UnitManager>()->unitType)];
  for (const auto& unit : desk.enemyUnits->Children()) --outcome.survivors[static_cast<int>(unit->GetComponent<UnitManager>()->unitType)];
  return outcome;
}

TEST(Battle, ASmallBattleIsFoughtToItsAnnouncedEndTheSameWayEveryTime) {
  // Three infantry of the first level against an elf line of infantry and archers.
  const std::vector<std::pair<UnitTypes, int>> army = {
      {UnitTypes::INFANTRY, 7 * 3 + 2}, {UnitTypes::INFANTRY, 7 * 3 + 4}, {UnitTypes::ARCHER, 7 * 1 + 3}};
  const Outcome first = Fight(army, 0);
  EXPECT_EQ(first.ends, 1);
  EXPECT_LT(first.frames, 60 * 300) << "the battle did not end";
  EXPECT_GT(first.frames, 60 * 5) << "too quick to be a fight";
  // Nothing is carried over from the first run: Fight makes a new scene and seeds again.
  const Outcome second = Fight(army, 0);
  EXPECT_EQ(first, second);
}

}  // namespace
