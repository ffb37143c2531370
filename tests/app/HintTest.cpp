// The Hint: when two defeats in a row earn it, where it is offered, what taking it leaves untouched, and where its
// army comes from (a story level's proof, a random level's search on a thread of its own).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "ScriptedGameTest.h"
#include "app/HeadlessBattle.h"
#include "app/LevelHints.h"
#include "app/ObjectPath.h"
#include "app/solver/LevelBoard.h"
#include "app/solver/Proof.h"
#include "battle/BattleStateController.h"
#include "battle/BattleStateEndSubject.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "content/GameScene.h"
#include "core/GameDataStatics.h"
#include "core/LevelText.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "progression/LevelManager.h"
#include "screens/HintOffer.h"

namespace {

constexpr const char* kDefeatHint = "Canvas/SafeArea/onGame/pnlGameEnd/pnlDefeat/btHint";
constexpr const char* kScrollHint = "Canvas/SafeArea/onLevel/pnlLevelInformation/btHint";
const std::string kAssets = std::string(ELVENGUARD_SOURCE_DIR) + "/assets";

// Turns a solver army into the units a hint is given in, keeping the order. Whole vectors are
// compared later, so the same units in another order would not match.
std::vector<ArmyUnit> AsUnits(const app::solver::Army& army) {
  std::vector<ArmyUnit> units;
  for (const app::ArmyEntry& entry : army) units.push_back({entry.unitType, entry.column, entry.row});
  return units;
}

// The session and Play come from ScriptedGameTest; this fixture adds a look at what is on show and
// a way to end a battle without fighting it.
class HintTest : public testing_support::ScriptedGameTest {
 protected:
  platform::Scene& Scene() { return session.GetScene(); }
  // A path that finds no object reads as not shown, just like a hidden object. ActiveInHierarchy
  // also takes in the parents, so a button counts as hidden while its panel is.
  bool Shown(const std::string& path) {
    const platform::GameObject* object = app::ObjectPath::Find(Scene(), path);
    return object && object->ActiveInHierarchy();
  }
  // The battle on the board ends as `victory` says, as the battle state announces it.
  void End(bool victory) {
    // The subject sits on the same object as the battle state controller, so those who listen
    // there hear this end without a fight being played.
    session.Parts()
        .battlefield.board.battleStateController->GetGameObject()
        ->GetComponent<BattleState::Subjects::BattleStateEndSubject>()
        ->EndBattle(victory);
    // The steps let the screens take in the result before the caller looks at them.
    Play("step 2");
  }
};

TEST_F(HintTest, TwoDefeatsInARowOnOneLevelEarnItAndAVictoryThereTakesItBack) {
  // The counts are kept per level: in D2D the defeat on level 2 neither adds to nor clears level
  // 1's, so the last D is level 1's second and earns the hint. In DVD the victory clears the first
  // defeat, which leaves one.
  const struct {
    const char* outcomes;  // on level 1, one battle each: D a defeat, V a victory, 2 a defeat on level 2
    bool offered;
  } cases[] = {
      {"D", false},   {"DD", true},    {"DDD", true}, {"DVD", false},
      {"DDV", false}, {"DDVDD", true}, {"D2", false}, {"D2D", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcomes);
    // A scene of its own: the count lives only as long as the game runs.
    Play("call Canvas RestartSceneNow\nstep\nlevel 1\nstep");
    for (const char* outcome = c.outcomes; *outcome; ++outcome) {
      // The level is loaded anew before each outcome, so every battle ends on a fresh board. D and
      // V both mean level 1.
      Play(*outcome == '2' ? "level 2\nstep" : "level 1\nstep");
      End(*outcome == 'V');
    }
    EXPECT_EQ(Shown(kDefeatHint), c.offered && c.outcomes[std::strlen(c.outcomes) - 1] != 'V');
    // Level 1 is loaded again because a case may end on level 2, as D2 does. The count is then
    // asked of the hint offer itself, whose answer must agree with the button's.
    Play("level 1\nstep");
    EXPECT_EQ(session.Parts().screens.hintOffer->DefeatsInARow(
                  session.Parts().levelManager->tables[0]->levelState->levelId) >= HintOffer::DEFEATS_BEFORE_HINT,
              c.offered);
  }
}

TEST_F(HintTest, ABattleWatchedAgainIsNoDefeatAndTakingTheHintPaysAndSavesNothing) {
  // A single archer against the level loses. Gold is left over, so the start button asks first and
  // btYes must be pressed before the battle runs; the wait lets it run to its end.
  constexpr const char* kLose =
      "down Canvas/SafeArea/pnlUnitSelection/btArcher\nmove tile 0 3 4\nup\n"
      "click Canvas/SafeArea/onGame/btStartBattle\nclick Canvas/SafeArea/onGame/pnlUnspentGold/btYes\nwait 40\n";
  Play(std::string("step\nclick Canvas/SafeArea/onMenu/btLevelZone\nwait 1.3\nclick LevelGroup1/LevelMarker\n"
                   "click Canvas/SafeArea/onLevel/pnlLevelInformation/btGoBatte\nwait 1.3\n") +
       kLose + "click Canvas/SafeArea/onGame/pnlGameEnd/btWatchAgain\nwait 40\n");
  // Proves that the replay also ended on the defeat panel. Without this the next check would pass
  // merely because the panel around the button was hidden.
  ASSERT_TRUE(Shown("Canvas/SafeArea/onGame/pnlGameEnd/pnlDefeat"));
  EXPECT_FALSE(Shown(kDefeatHint)) << "the replay's end counted as a second defeat";
  // Only this second battle, fought after a retry, makes two defeats in a row.
  Play(std::string("click Canvas/SafeArea/onGame/pnlGameEnd/btRetry\n") + kLose);
  ASSERT_TRUE(Shown(kDefeatHint));

  // Read after both defeats and before the hint is taken, so a difference later can come only from
  // taking the hint or buying its army.
  const std::string save = platform::Files::ReadAllText(VoGameData::GameDataStatics::PATH_NAME());
  // Two presses: the first takes the hint, the second buys the army it proposes. The last step
  // comes before the board is read.
  Play(std::string("click ") + kDefeatHint + "\nclick Canvas/SafeArea/onGame/btBuyGhostArmy\nstep");
  // The proof's army as it is shipped now, whatever the level designers make of it.
  const app::solver::Proof proof = app::solver::Proof::Load(kAssets + "/levels/proofs/01.json");
  // A proof holds two armies and the hint is the cheaper one. The comparison is strict, so at
  // equal cost proof.army is expected.
  const app::solver::Army& cheaper =
      app::solver::LevelBoard::Cost(proof.best) < app::solver::LevelBoard::Cost(proof.army) ? proof.best : proof.army;
  const DeskManager& desk = *session.Parts().battlefield.board.deskManager;
  // Each tile of the army must hold a unit, and the count below must equal the army's size.
  // Together they rule out both a missing unit and an extra one.
  for (const app::ArmyEntry& unit : cheaper) EXPECT_TRUE(desk.TileAt(unit.column, unit.row)->unit);
  EXPECT_EQ(desk.allyUnits->ChildCount(), cheaper.size());
  // The units are paid for at their usual cost out of the level's red gold, and nothing is charged
  // for the hint itself.
  EXPECT_EQ(desk.redGoldForLevel, desk.tableData->redGold - app::solver::LevelBoard::Cost(cheaper));
  EXPECT_EQ(platform::Files::ReadAllText(VoGameData::GameDataStatics::PATH_NAME()), save);
  EXPECT_EQ(Shown(kScrollHint), false) << "the scroll is on the level map, not in the game zone";
}

TEST(LevelHintsTest, AStoryLevelsHintIsItsProofsCheaperArmyAtOnceAndABrokenProofGivesNone) {
  const std::shared_ptr<TableData> level =
      LevelText::Parse(platform::Files::ReadAllText(kAssets + "/levels/story/08.json"));
  const auto progress = VoGameData::GameData::CreateDefault();
  app::LevelHints hints(content::UnitStatistics::Load(kAssets), kAssets);
  EXPECT_FALSE(hints.Found(*level)) << "never sought";
  // The index counts from zero, so 7 goes with the files named 08.
  hints.Seek(*level, 7, *progress);
  const app::solver::Proof proof = app::solver::Proof::Load(kAssets + "/levels/proofs/08.json");
  const app::solver::Army& cheaper =
      app::solver::LevelBoard::Cost(proof.best) < app::solver::LevelBoard::Cost(proof.army) ? proof.best : proof.army;
  // There is no WaitForSearches between Seek and this check: a story level's answer must be there
  // as soon as Seek returns. The assertion also guards the dereference below.
  ASSERT_TRUE(hints.Found(*level));
  EXPECT_EQ(*hints.Found(*level), AsUnits(cheaper));

  testing_support::ScratchFolder broken;
  std::filesystem::create_directories(broken.path / "levels" / "proofs");
  // The JSON breaks off inside the array. The stream is a temporary, closed at the end of this
  // statement, so the text is on disk before Seek reads it.
  std::ofstream(broken.path / "levels" / "proofs" / "08.json") << "{\"army\": [";
  // The statistics still come from the real assets; only the folder in which the proof is looked
  // up is the broken one.
  app::LevelHints none(content::UnitStatistics::Load(kAssets), broken.path.string());
  platform::LogCapture log;
  none.Seek(*level, 7, *progress);
  EXPECT_FALSE(none.Found(*level));
  // Exactly one line is wanted, and the assertion stops the test before Lines()[0] is read from an
  // empty list.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(
      log.Lines()[0].text.find("No hint for this level: " + (broken.path / "levels" / "proofs" / "08.json").string()),
      std::string::npos)
      << log.Lines()[0].text;
}

TEST(LevelHintsTest, ARandomLevelsHintIsSearchedOnAThreadAndWinsOnFreeTilesWithinTheRedGold) {
  // Declared first and so destroyed last, after the scene and the hints that are built while it
  // stands.
  testing_support::ScratchDataFolder data;
  platform::Scene scene;
  const content::GameContent content = content::GameContent::Load(kAssets);
  const content::GameSceneParts parts = content::GameScene::Build(scene, content);
  const std::shared_ptr<TableData> level = parts.levelManager->CreateRandomLevel();
  const auto progress = VoGameData::GameData::CreateDefault();
  app::LevelHints hints(content.unitStatistics, kAssets);
  // A random level has no place among the story levels, hence -1 instead of an index.
  hints.Seek(*level, -1, *progress);
  EXPECT_FALSE(hints.Found(*level)) << "the frame that asks never waits for the search";
  // Blocks until the search is done, so the result does not depend on how fast the thread runs.
  hints.WaitForSearches();
  const std::optional<std::vector<ArmyUnit>> hint = hints.Found(*level);
  ASSERT_TRUE(hint);
  app::solver::Army army;
  for (const ArmyUnit& unit : *hint) army.push_back({unit.unitType, unit.column, unit.row});
  const app::solver::LevelBoard board(*level);
  EXPECT_LE(app::solver::LevelBoard::Cost(army), board.budget);
  // Each unit on a free tile of its own closes exactly one tile: with 10 free tiles and 3 units, 7
  // + 3 = 10. A unit off the free tiles, or two on one tile, would leave 8 open and give 11.
  EXPECT_TRUE(board.OpenTiles(army).size() + army.size() == board.freeTiles.size()) << "a unit off the free tiles";
  // The army is fought out with the same statistics and progress the search was given, so a hint
  // that merely fits the board and the budget is not enough.
  EXPECT_TRUE(app::HeadlessBattle::FightLevel(content.unitStatistics, level, army, *progress, 180.0f, "hint").victory);
}

}  // namespace
