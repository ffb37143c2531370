/*
 * Fights battles straight on the battlefield, without a game session, and checks their outcome,
 * their repeatability and the errors for armies that cannot be placed. A test builds a Field, puts
 * an army on its board with PlaceArmy, then lets HeadlessBattle::Fight run the scene and report a
 * BattleOutcome. The random generator is shared by the whole process, so it is seeded again before
 * each build and each fight started through the helper. The last test needs no board: it parses
 * army files from text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "app/FrameClock.h"
#include "app/HeadlessBattle.h"
#include "app/InputError.h"
#include "battle/UnitManager.h"
#include "board/DeskManager.h"
#include "content/StoryLevels.h"
#include "core/LevelText.h"
#include "platform/Random.h"

using app::ArmyEntry;
using app::BattleOutcome;
using app::HeadlessBattle;
using testing::HasSubstr;

namespace {

const std::string kAssets = std::string(ELVENGUARD_SOURCE_DIR) + "/assets";

// `parts` points into `scene`, so the scene is declared first and is destroyed last.
struct Field {
  platform::Scene scene;
  content::BattlefieldParts parts;
  // Levels count from zero here: 0 is the first story level, and an index past the last one throws
  // from at().
  explicit Field(std::size_t storyLevel,
                 const std::vector<content::UnitStatistics>& statistics = content::UnitStatistics::Load(kAssets)) {
    // Seeded before the build, so anything drawn at random while the board is set up comes out the
    // same for each Field.
    platform::Random::Seed(7);
    parts = content::Battlefield::Build(scene, statistics);
    parts.board.deskManager->CreateLevel(LevelText::Parse(content::StoryLevels::Load(kAssets).at(storyLevel)));
  }
};

// The board is set up under the constructor's own seed and `randomSeed` is applied only after the
// army stands, so two calls with different seeds differ in the fight alone.
BattleOutcome Fight(const std::vector<ArmyEntry>& army, std::uint64_t randomSeed = 7) {
  Field field(0);
  HeadlessBattle::PlaceArmy(*field.parts.board.deskManager, army, *VoGameData::GameData::CreateDefault(), "army");
  platform::Random::Seed(randomSeed);
  return HeadlessBattle::Fight(field.scene, field.parts, 300.0f);
}

TEST(HeadlessBattle, ASmallBattleIsFoughtToItsAnnouncedEndTheSameWayEveryTime) {
  const std::vector<ArmyEntry> army = {
      {UnitTypes::INFANTRY, 3, 2}, {UnitTypes::INFANTRY, 3, 4}, {UnitTypes::ARCHER, 1, 3}};
  const BattleOutcome first = Fight(army);
  EXPECT_TRUE(first.ended);
  EXPECT_GT(first.seconds, 5.0f) << "too quick to be a fight";
  int survivors = 0;
  for (const auto& [kind, count] : first.victory ? first.allies : first.enemies) survivors += count;
  EXPECT_GT(survivors, 0);
  // Health is a share of the side's full health: 1 is untouched and 0 is wiped out, so a winner
  // that took blows lies strictly between.
  const float survivorsHealth = first.victory ? first.allyHealth : first.enemyHealth;
  EXPECT_GT(survivorsHealth, 0.0f);
  EXPECT_LT(survivorsHealth, 1.0f) << "nobody was hurt";
  EXPECT_EQ(first.victory ? first.enemyHealth : first.allyHealth, 0.0f);
  // Compares the whole outcome exactly, floats included, so the slightest drift between two runs
  // fails.
  EXPECT_EQ(first, Fight(army));
}

TEST(HeadlessBattle, ABattleRunsTheWindowsFramesAndNoRandomNumberSwaysIt) {
  const std::vector<ArmyEntry> army = {{UnitTypes::INFANTRY, 3, 2}, {UnitTypes::ARCHER, 1, 3}};
  const BattleOutcome one = Fight(army, 1);
  EXPECT_NEAR(one.seconds, one.frames * app::FrameClock::FRAME_TIME, 1e-3f);
  // Seed 2 against seed 1: a fight that began to depend on random numbers would be likely to
  // differ here.
  EXPECT_EQ(Fight(army, 2), one);
}

TEST(HeadlessBattle, AnEmptyArmyLosesOneFrameAfterTheEndIsSeen) {
  const BattleOutcome outcome = Fight({});
  EXPECT_TRUE(outcome.ended);
  EXPECT_FALSE(outcome.victory);
  // The first frame sees that no ally stands and the second announces the defeat.
  EXPECT_EQ(outcome.frames, 2);
  // The first level's whole army is still standing: two infantry.
  EXPECT_EQ(outcome.enemies.at(UnitTypes::INFANTRY), 2);
  // A kind with no survivors still has its entry with a count of 0; at() would throw if it were
  // left out.
  EXPECT_EQ(outcome.enemies.at(UnitTypes::ARCHER), 0);
  EXPECT_EQ(outcome.enemyHealth, 1.0f);
}

TEST(HeadlessBattle, SumsOfHealthAndBlowsOfDamageNeverWrap) {
  // Beyond what units.json allows, as a template built in code may hold.
  std::vector<content::UnitStatistics> statistics = content::UnitStatistics::Load(kAssets);
  // Two enemies at 2147483647 health each sum to 4294967294, which an int32_t cannot hold.
  for (content::UnitStatistics& stats : statistics) {
    stats.health = std::numeric_limits<int32_t>::max();
    stats.attackDamage = std::numeric_limits<int32_t>::max();
  }
  Field field(0, statistics);  // two enemy infantry
  HeadlessBattle::PlaceArmy(*field.parts.board.deskManager, {{UnitTypes::INFANTRY, 0, 0}},
                            *VoGameData::GameData::CreateDefault(), "army");
  UnitManager& ally = *field.parts.board.deskManager->allyUnits->Children().at(0)->GetComponent<UnitManager>();
  UnitManager& enemy = *field.parts.board.deskManager->enemyUnits->Children().at(0)->GetComponent<UnitManager>();
  // So short a limit stops the fight before anyone is struck, which leaves the enemies' share of
  // health at 1.
  const BattleOutcome outcome = HeadlessBattle::Fight(field.scene, field.parts, 0.05f);
  // The undefined-behaviour sanitizer sees a sum that wraps; without it the optimiser may hide the wrap.
  EXPECT_EQ(outcome.enemyHealth, 1.0f) << "both enemies untouched, their health summed";

  // From 5, a blow of 2147483647 leads to -2147483642, which still fits; a second one would pass
  // the smallest int32_t, so health has to stop there.
  enemy.health = 5;
  enemy.OnTakeDamage(&ally);
  enemy.OnTakeDamage(&ally);  // already far below 0
  EXPECT_EQ(enemy.health, std::numeric_limits<int32_t>::min());
}

TEST(HeadlessBattle, TheArmyStandsOnlyOnFreeAllyTiles) {
  struct Case {
    const char* what;
    std::vector<ArmyEntry> army;
    const char* expected;
  };
  // The number in brackets is the entry's index in the army, from zero: in the "taken" case the
  // first archer is accepted and the cavalry, entry 1, is at fault.
  const Case cases[] = {
      {"enemy tile", {{UnitTypes::ARCHER, 5, 1}}, "[0] (column 5, row 1): not a free ally tile: the tile is an enemy"},
      {"taken", {{UnitTypes::ARCHER, 0, 1}, {UnitTypes::CAVALRY, 0, 1}}, "[1] (column 0, row 1)"},
      {"off the board", {{UnitTypes::ARCHER, 0, 7}}, "no such tile"},
      {"negative", {{UnitTypes::ARCHER, -1, 0}}, "no such tile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new board for each case, so no unit left by an earlier one can occupy a tile and change
    // the fault reported.
    Field field(1);  // has an obstacle on an ally tile
    EXPECT_THAT(
        [&] {
          HeadlessBattle::PlaceArmy(*field.parts.board.deskManager, c.army, *VoGameData::GameData::CreateDefault(),
                                    "army.json");
        },
        testing::ThrowsMessage<app::InputError>(testing::AllOf(HasSubstr("army.json: "), HasSubstr(c.expected))));
  }
  Field field(1);
  EXPECT_THROW(HeadlessBattle::PlaceArmy(*field.parts.board.deskManager, {{UnitTypes::INFANTRY, 3, 3}},
                                         *VoGameData::GameData::CreateDefault(), "army.json"),
               app::InputError)
      << "the obstacle of the second level";
}

TEST(HeadlessBattle, TheArmyCarriesTheUpgradesOfItsKind) {
  Field field(0);
  auto progress = VoGameData::GameData::CreateDefault();
  // Health level 3 is worth 30 more health to the cavalry, while the archer, left at its defaults,
  // keeps the plain value from the statistics.
  progress->cavalryUpgrades->healthLevel = 3;
  HeadlessBattle::PlaceArmy(*field.parts.board.deskManager, {{UnitTypes::CAVALRY, 0, 0}, {UnitTypes::ARCHER, 0, 1}},
                            *progress, "army");
  // Children stand in the order of the army's entries: the cavalry is 0, the archer 1.
  const auto& allies = field.parts.board.deskManager->allyUnits->Children();
  const auto& statistics = content::UnitStatistics::Load(kAssets);
  EXPECT_EQ(allies[0]->GetComponent<UnitManager>()->health,
            content::UnitStatistics::Of(statistics, "cavalryElf").health + 30);
  EXPECT_EQ(allies[1]->GetComponent<UnitManager>()->health,
            content::UnitStatistics::Of(statistics, "archerElf").health);
}

TEST(ArmyFile, FaultsNameTheFileAndTheEntry) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Each expected text is a part of the message: the file, then the entry by its index from zero
  // and the field at fault. Text that is not whole JSON is reported by position instead: "[1" ends
  // after two characters, so the fault is at column 3.
  const Case cases[] = {
      {"{}", "army.json: top value: expected an array"},
      {"[{\"unitType\": 1, \"column\": 0}]", "army.json: [0].row: missing"},
      {"[{\"unitType\": 1, \"column\": 0, \"row\": 0}, {\"unitType\": 7, \"column\": 0, \"row\": 1}]",
       "[1].unitType: must be"},
      {"[{\"unitType\": \"archer\", \"column\": 0, \"row\": 0}]", "[0].unitType"},
      {"[1", "army.json: line 1, column 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_THAT([&] { app::ArmyFile::Parse(c.text, "army.json"); },
                testing::ThrowsMessage<app::InputError>(HasSubstr(c.expected)));
  }
}

}  // namespace
