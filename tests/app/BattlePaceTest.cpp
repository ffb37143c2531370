/*
 * Fights story battles through a whole GameSession in frames of a fixed length and checks that the
 * pace changes how fast a battle is shown, not how it ends. Fight plays one level and returns its
 * outcome as a Result, filled from an EndWatch that hears the end and from the units left on the
 * board. The first test compares such results at two speeds; the second loses and regains the
 * app's focus in mid-battle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "ScratchFolder.h"
#include "app/ArmyFile.h"
#include "app/GameSession.h"
#include "app/HeadlessBattle.h"
#include "app/ScriptShortcuts.h"
#include "battle/BattleStateEndSubject.h"
#include "battle/UnitManager.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "content/GameContent.h"
#include "core/GameDataStatics.h"
#include "platform/AppFocus.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "platform/Random.h"
#include "platform/TimeControl.h"
#include "screens/BattlePace.h"
#include "screens/OnGame.h"
#include "screens/UnspentGoldQuestion.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Five minutes of presented frames, 18000, after which Fight gives up on a battle that does not
// end.
constexpr int kMaxPresentedFrames = 60 * 300;

// Holds counts and flags alone, no pointers into the scene, since the session it describes is gone
// once Fight returns.
struct Result {
  bool ended = false;
  bool victory = false;
  std::int64_t sceneFrames = 0;  // frames of game time until the end was announced
  int presentedFrames = 0;
  std::map<UnitTypes, int> allies;
  std::map<UnitTypes, int> enemies;
};

// Stays joined to the scene's end event from construction to destruction, so it must be made
// before the battle starts and destroyed before the scene. Copying is deleted because the event is
// joined with this object's own address.
class EndWatch final : public BattleState::Interfaces::IBattleEnd {
 public:
  explicit EndWatch(platform::Scene& scene) : scene(scene) {
    BattleState::Subjects::BattleStateEndSubject::onEndBattle(scene).Join({this, &IBattleEnd::OnBattleEnd});
  }
  ~EndWatch() override {
    BattleState::Subjects::BattleStateEndSubject::onEndBattle(scene).Leave({this, &IBattleEnd::OnBattleEnd});
  }
  EndWatch(const EndWatch&) = delete;
  EndWatch& operator=(const EndWatch&) = delete;
  void OnBattleEnd(bool isVictory) override {
    ended = true;
    victory = isVictory;
  }
  bool ended = false;
  bool victory = false;

 private:
  platform::Scene& scene;
};

// Counts the units still in the container by kind. A kind with nobody left has no entry, so two
// maps are equal only when the same numbers of the same kinds survive.
std::map<UnitTypes, int> Survivors(const platform::GameObject& container) {
  std::map<UnitTypes, int> out;
  for (const auto& unit : container.Children())
    if (const auto* manager = unit->GetComponent<UnitManager>()) ++out[manager->unitType];
  return out;
}

// The first free ally tiles in board order, each given the next kind of a mixed army.
std::vector<app::ArmyEntry> MixedArmy(const DeskManager& desk, std::size_t size) {
  // The army's size modulo 4 walks this list in a circle: an army of six is infantry, archer,
  // pikeman, cavalry, infantry, archer. With too few free tiles the army comes out shorter than
  // asked.
  constexpr UnitTypes kKinds[] = {UnitTypes::INFANTRY, UnitTypes::ARCHER, UnitTypes::PIKEMAN, UnitTypes::CAVALRY};
  std::vector<app::ArmyEntry> army;
  for (int column = 0; column < 32 && army.size() < size; ++column)
    for (int row = 0; row < 32 && army.size() < size; ++row) {
      const UnitTile* tile = desk.TileAt(column, row);
      if (tile && tile->tileData->tileType == TileTypes::NORMAL && tile->tileData->teamType == TeamTypes::ONE &&
          !tile->unit)
        army.push_back({kKinds[army.size() % 4], column, row});
    }
  return army;
}

// Answers Yes when the start asks about red gold left unspent.
void StartAnyway(app::GameSession& session) {
  const UnspentGoldQuestion& question = *session.Parts().screens.onGame->unspentGoldQuestion;
  // A hidden panel means the battle was started without a question; pressing Yes then would start
  // it a second time.
  if (question.pnlUnspentGold->ActiveSelf()) question.btYes->onClick.Invoke();
}

platform::Button& PaceButton(const BattlePace& pace, const platform::Ref<platform::Button>& button) {
  EXPECT_TRUE(pace.pnlBattlePace->ActiveSelf()) << "the pace controls show while the battle runs";
  return *button;
}

// A story level fought from the real start button, the speed button pressed `speedPresses` times once it runs.
Result Fight(int level, int speedPresses) {
  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
  // The same seed before each session is built gives the normal and the fast battle the same
  // random numbers; without it their outcomes could not be compared.
  platform::Random::Seed(11);
  app::GameSession session(content::GameContent::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets"));
  session.RunFrame(kFrame);
  app::ScriptShortcuts::Level(session.Parts(), level, 100000);
  DeskManager& desk = *session.Parts().battlefield.board.deskManager;
  app::HeadlessBattle::PlaceArmy(desk, MixedArmy(desk, 6), *VoGameData::GameData::CreateDefault(), "army");
  session.RunFrame(kFrame);

  EndWatch watch(session.GetScene());
  session.Parts().screens.onGame->btStartBattle->onClick.Invoke();
  StartAnyway(session);
  const auto& pace = *session.GetScene().FindWithTag("Canvas")->GetComponent<BattlePace>();
  // The presses come before the first counted frame, so the whole fight runs at the chosen speed;
  // two presses make it four times.
  for (int i = 0; i < speedPresses; ++i) PaceButton(pace, pace.btSpeed).onClick.Invoke();
  const std::int64_t start = session.GetScene().Time().frameCount;
  Result result;
  while (!watch.ended && result.presentedFrames < kMaxPresentedFrames) {
    session.RunFrame(kFrame);
    ++result.presentedFrames;
  }
  result.ended = watch.ended;
  result.victory = watch.victory;
  result.sceneFrames = session.GetScene().Time().frameCount - start;
  result.allies = Survivors(*desk.allyUnits);
  result.enemies = Survivors(*desk.enemyUnits);
  EXPECT_EQ(session.GetScene().System<platform::TimeControl>().Speed(), 1) << "the end of a battle resets the speed";
  EXPECT_FALSE(pace.pnlBattlePace->ActiveSelf());
  return result;
}

TEST(BattlePace, AFourTimesFasterBattleEndsExactlyAsANormalOne) {
  for (const int level : {1, 4, 9, 16, 25}) {
    SCOPED_TRACE("story level " + std::to_string(level));
    const Result normal = Fight(level, 0);
    const Result fast = Fight(level, 2);
    ASSERT_TRUE(normal.ended);
    ASSERT_TRUE(fast.ended);
    EXPECT_GT(normal.sceneFrames, 120) << "too quick to be a fight";
    EXPECT_EQ(fast.victory, normal.victory);
    EXPECT_EQ(fast.allies, normal.allies);
    EXPECT_EQ(fast.enemies, normal.enemies);
    EXPECT_EQ(fast.sceneFrames, normal.sceneFrames) << "the same frames of game time";
    // Four frames of game time for each presented one, but for the frame the end was announced in.
    EXPECT_EQ(normal.presentedFrames, normal.sceneFrames);
    // Rounds up, as the last presented frame may hold fewer than four: 121 frames of game time
    // take 30 full ones and a 31st that ends after one, and (121 + 3) / 4 is 31.
    EXPECT_EQ(fast.presentedFrames, (normal.sceneFrames + 3) / 4);
  }
}

TEST(BattlePace, ALostFocusPausesARunningBattleAndSavesAtOnce) {
  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
  // Focus is kept outside the session, so a state left by another test has to be cleared first.
  platform::AppFocus::Reset();
  app::GameSession session(content::GameContent::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets"));
  session.RunFrame(kFrame);
  const std::string save = VoGameData::GameDataStatics::PATH_NAME();
  app::ScriptShortcuts::Level(session.Parts(), 1, std::nullopt);
  DeskManager& desk = *session.Parts().battlefield.board.deskManager;
  app::HeadlessBattle::PlaceArmy(desk, MixedArmy(desk, 2), *VoGameData::GameData::CreateDefault(), "army");
  session.Parts().screens.onGame->btStartBattle->onClick.Invoke();
  StartAnyway(session);
  for (int i = 0; i < 30; ++i) session.RunFrame(kFrame);

  // The save is deleted here so that finding it after the focus loss proves a new one was written.
  std::filesystem::remove(save);
  platform::AppFocus::SetFocus(false);
  EXPECT_TRUE(platform::Files::Exists(save)) << "saved before another frame runs";
  const auto& pace = *session.GetScene().FindWithTag("Canvas")->GetComponent<BattlePace>();
  EXPECT_TRUE(pace.pnlPause->ActiveSelf());
  const double time = session.GetScene().Time().time;
  for (int i = 0; i < 30; ++i) session.RunFrame(kFrame);
  EXPECT_EQ(session.GetScene().Time().time, time) << "game time stands still while paused";

  platform::AppFocus::SetFocus(true);
  session.RunFrame(kFrame);
  EXPECT_TRUE(pace.pnlPause->ActiveSelf()) << "coming back waits for the player";
  EXPECT_EQ(session.GetScene().Time().time, time);
  pace.btResume->onClick.Invoke();
  session.RunFrame(kFrame);
  EXPECT_FALSE(pace.pnlPause->ActiveSelf());
  EXPECT_GT(session.GetScene().Time().time, time);
}

}  // namespace
