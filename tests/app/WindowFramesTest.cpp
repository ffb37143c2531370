#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

#include "ScratchFolder.h"
#include "app/FrameClock.h"
#include "app/GameSession.h"
#include "app/HeadlessBattle.h"
#include "app/ScreenLocator.h"
#include "app/ScriptShortcuts.h"
#include "battle/BattleStateEndSubject.h"
#include "battle/BattleStateStartSubject.h"
#include "battle/UnitManager.h"
#include "board/DeskManager.h"
#include "content/GameContent.h"
#include "content/StoryLevels.h"
#include "core/LevelText.h"
#include "platform/AppFocus.h"
#include "platform/Input.h"
#include "platform/LogCapture.h"
#include "screens/BattlePace.h"
#include "screens/OnGame.h"
#include "screens/OnGameEnd.h"
#include "screens/UnspentGoldQuestion.h"

namespace {

using app::FrameClock;

const std::string kAssets = std::string(ELVENGUARD_SOURCE_DIR) + "/assets";

TEST(FrameClock, RunsTheFramesTheRealTimeCallsForAndCarriesWhatIsLeft) {
  struct Case {
    const char* what;
    std::vector<double> drawn;  // real seconds of each drawn frame after the first
    std::vector<int> frames;    // frames each runs
  };
  constexpr double kFrame = FrameClock::FRAME_TIME;
  const Case cases[] = {
      {"60 Hz: one each", {kFrame, kFrame, kFrame}, {1, 1, 1}},
      {"60 Hz with jitter: still one each", {0.0157, 0.0176, 0.0161, 0.0173}, {1, 1, 1, 1}},
      {"120 Hz: every other", {kFrame / 2, kFrame / 2, kFrame / 2, kFrame / 2}, {1, 0, 1, 0}},
      {"30 Hz: two each", {2 * kFrame, 2 * kFrame}, {2, 2}},
      {"18 Hz: three and a third", {1.0 / 18, 1.0 / 18, 1.0 / 18}, {3, 4, 3}},
      {"a stall is cut at the cap and not made up after", {0.5, kFrame}, {FrameClock::MAX_FRAMES, 1}},
      {"a clock going back runs none", {-1.0, kFrame}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameClock clock;
    EXPECT_EQ(clock.FramesFor(10.0), 1) << "the first drawn frame runs one, however long the start took";
    std::vector<int> frames;
    for (const double seconds : c.drawn) frames.push_back(clock.FramesFor(seconds));
    EXPECT_EQ(frames, c.frames);
  }
  FrameClock woken;
  woken.FramesFor(kFrame);
  EXPECT_EQ(woken.FramesFor(kFrame / 2), 1) << "half a frame ahead";
  woken.Restart();
  EXPECT_EQ(woken.FramesFor(0.9), 1) << "woken from rest: the still time is not run";
  EXPECT_EQ(woken.FramesFor(0.6 * kFrame), 1) << "and what was ahead before is forgotten";
}

// One unit at the end of a battle: where it stands and what it has left.
struct UnitEnd {
  UnitTypes kind;
  int health;
  float x, z;
  bool operator==(const UnitEnd&) const = default;
  bool operator<(const UnitEnd& other) const {
    return std::tie(kind, health, x, z) < std::tie(other.kind, other.health, other.x, other.z);
  }
};

void PrintTo(const UnitEnd& unit, std::ostream* out) {
  *out << "{kind " << static_cast<int>(unit.kind) << ", health " << unit.health << ", at " << unit.x << ", " << unit.z
       << "}";
}

struct BattleEnd {
  bool ended = false;
  bool victory = false;
  long frames = 0;  // frames of game time from the one the battle started in to the one its end was announced in
  std::vector<UnitEnd> allies, enemies;
};

std::vector<UnitEnd> Units(const platform::GameObject& container) {
  std::vector<UnitEnd> units;
  for (const auto& unit : container.Children())
    if (const auto* manager = unit->GetComponent<UnitManager>())
      units.push_back({manager->unitType, manager->health, unit->Position().x, unit->Position().z});
  std::sort(units.begin(), units.end());
  return units;
}

// Sees the battle start and end on their channels and takes the units as they are at the moment the end is
// announced, whatever the frames after it do.
class BattleWatch final : public BattleState::Interfaces::IBattleStart, public BattleState::Interfaces::IBattleEnd {
 public:
  BattleWatch(platform::Scene& scene, const DeskManager& desk) : scene(scene), desk(desk) {
    BattleState::Subjects::BattleStateStartSubject::onStartBattle(scene).Join({this, &IBattleStart::OnBattleStart});
    BattleState::Subjects::BattleStateEndSubject::onEndBattle(scene).Join({this, &IBattleEnd::OnBattleEnd});
  }
  ~BattleWatch() override {
    BattleState::Subjects::BattleStateStartSubject::onStartBattle(scene).Leave({this, &IBattleStart::OnBattleStart});
    BattleState::Subjects::BattleStateEndSubject::onEndBattle(scene).Leave({this, &IBattleEnd::OnBattleEnd});
  }
  BattleWatch(const BattleWatch&) = delete;
  BattleWatch& operator=(const BattleWatch&) = delete;

  void OnBattleStart() override { startFrame = scene.Time().frameCount; }
  void OnBattleEnd(bool isVictory) override {
    if (end.ended) return;
    end = {true, isVictory, static_cast<long>(scene.Time().frameCount - startFrame + 1), Units(*desk.allyUnits),
           Units(*desk.enemyUnits)};
  }

  BattleEnd end;

 private:
  platform::Scene& scene;
  const DeskManager& desk;
  std::int64_t startFrame = 0;
};

constexpr int kLevel = 12;
// Ten units against ten that end it with a sliver of health left: any frame fought otherwise shows.
const std::vector<app::ArmyEntry> kArmy = {
    {UnitTypes::PIKEMAN, 2, 3},  {UnitTypes::PIKEMAN, 2, 4},  {UnitTypes::PIKEMAN, 2, 2}, {UnitTypes::INFANTRY, 1, 4},
    {UnitTypes::INFANTRY, 3, 1}, {UnitTypes::INFANTRY, 3, 5}, {UnitTypes::CAVALRY, 2, 0}, {UnitTypes::ARCHER, 1, 0},
    {UnitTypes::ARCHER, 1, 2},   {UnitTypes::ARCHER, 0, 3}};

// The battle command's fight, watched.
BattleEnd Headless() {
  platform::Scene scene;
  const content::BattlefieldParts parts = content::Battlefield::Build(scene, content::UnitStatistics::Load(kAssets));
  parts.board.deskManager->CreateLevel(LevelText::Parse(content::StoryLevels::Load(kAssets).at(kLevel - 1)));
  app::HeadlessBattle::PlaceArmy(*parts.board.deskManager, kArmy, *VoGameData::GameData::CreateDefault(), "army");
  BattleWatch watch(scene, *parts.board.deskManager);
  const app::BattleOutcome outcome = app::HeadlessBattle::Fight(scene, parts, 300.0f);
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.frames, watch.end.frames);
  return watch.end;
}

// The window's loop at one display rate: every drawn frame hands the session the real time since the one before.
class Display {
 public:
  Display(app::GameSession& session, double framesPerSecond) : session(session), period(1.0 / framesPerSecond) {}

  void Draw(double seconds) {
    session.RunFor(seconds);
    ++drawn;
  }
  void DrawFor(double seconds) {
    for (double left = seconds; left > period / 2; left -= period) Draw(period);
  }
  // Drawn frames until a frame of game time has run: what the player did is heard in that one.
  void DrawUntilAFrameRan() {
    const auto before = session.GetScene().Time().frameCount;
    while (session.GetScene().Time().frameCount == before) Draw(period);
  }
  // A tap on the widget, the finger down for one frame of game time.
  void Tap(const platform::GameObject& widget) {
    std::string whyNot;
    const auto at = app::ScreenLocator::Locate(session.GetScene(), widget, whyNot);
    ASSERT_TRUE(at) << whyNot;
    session.GetScene().System<platform::Input>().QueuePointerDown(*at);
    DrawUntilAFrameRan();
    session.GetScene().System<platform::Input>().QueuePointerUp(*at);
    DrawUntilAFrameRan();
  }
  // The start, answered Yes when it asks about red gold left unspent.
  void StartBattle() {
    const OnGame& game = *session.Parts().screens.onGame;
    Tap(*game.btStartBattle->GetGameObject());
    const UnspentGoldQuestion& question = *game.unspentGoldQuestion;
    if (question.pnlUnspentGold->ActiveSelf()) Tap(*question.btYes->GetGameObject());
  }

  app::GameSession& session;
  double period;
  long drawn = 0;
};

struct Play {
  const char* what;
  double framesPerSecond;
  double stallAfter = -1.0;       // seconds into the fight, when the display stalls for half a second
  int speedPresses = 0;           // x2, then x4
  double backgroundAfter = -1.0;  // seconds into the fight, when the game goes to the background for a second
  bool retried = false;           // after a battle of part of the army, lost, and Retry
};

// The whole game in its session, the army placed in another order than the battle command's, started with a tap
// on the start button after some planning, and fought to its end as the window's loop runs it.
BattleEnd Windowed(const Play& play, long& drawnFrames) {
  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
  platform::AppFocus::Reset();
  app::GameSession session(content::GameContent::Load(kAssets));
  Display display(session, play.framesPerSecond);
  display.Draw(0.0);
  app::ScriptShortcuts::Level(session.Parts(), kLevel, std::nullopt);
  DeskManager& desk = *session.Parts().battlefield.board.deskManager;
  const auto noUpgrades = VoGameData::GameData::CreateDefault();
  if (play.retried) {
    app::HeadlessBattle::PlaceArmy(desk, {kArmy.begin(), kArmy.begin() + 3}, *noUpgrades, "few");
    BattleWatch first(session.GetScene(), desk);
    display.StartBattle();
    for (int drawn = 0; !first.end.ended && drawn < 60 * 300; ++drawn) display.Draw(display.period);
    EXPECT_TRUE(first.end.ended);
    EXPECT_FALSE(first.end.victory);
    display.DrawFor(0.5);
    display.Tap(*session.Parts().screens.onGameEnd->btRetry->GetGameObject());
  }
  const std::vector<app::ArmyEntry> reversed(kArmy.rbegin(), kArmy.rend());
  app::HeadlessBattle::PlaceArmy(desk, reversed, *noUpgrades, "army");
  display.DrawFor(0.7);  // the planning phase: the fight must not hang on how long it lasted

  BattleWatch watch(session.GetScene(), desk);
  display.StartBattle();
  const auto& pace = *session.GetScene().FindWithTag("Canvas")->GetComponent<BattlePace>();
  for (int i = 0; i < play.speedPresses; ++i) display.Tap(*pace.btSpeed->GetGameObject());
  const double startTime = session.GetScene().Time().time;
  const long drawnBefore = display.drawn;
  bool stalled = false, backgrounded = false;
  while (!watch.end.ended && display.drawn - drawnBefore < 60 * 300) {
    const double fought = session.GetScene().Time().time - startTime;
    if (!stalled && play.stallAfter >= 0.0 && fought >= play.stallAfter) {
      stalled = true;
      display.Draw(0.5);
    } else if (!backgrounded && play.backgroundAfter >= 0.0 && fought >= play.backgroundAfter) {
      backgrounded = true;
      platform::AppFocus::SetFocus(false);
      display.DrawFor(1.0);
      platform::AppFocus::SetFocus(true);
      display.Tap(*pace.btResume->GetGameObject());
    } else {
      display.Draw(display.period);
    }
  }
  EXPECT_EQ(stalled, play.stallAfter >= 0.0) << "the stall came in the fight";
  EXPECT_EQ(backgrounded, play.backgroundAfter >= 0.0) << "the background pause came in the fight";
  drawnFrames = display.drawn - drawnBefore;
  return watch.end;
}

TEST(WindowFrames, TheWindowFightsEveryDisplayRateStallAndPaceToTheBattleCommandsEndUnitByUnit) {
  const BattleEnd expected = Headless();
  ASSERT_TRUE(expected.ended);
  ASSERT_GT(expected.frames, 600) << "too quick to be a fight";
  const Play plays[] = {
      {"18 frames a second", 18},
      {"30 frames a second", 30},
      {"60 frames a second", 60},
      {"120 frames a second", 120},
      {"a stall of half a second", 60, 4.0},
      {"30 frames a second at x4", 30, -1.0, 2},
      {"120 frames a second with a second in the background", 120, -1.0, 0, 5.0},
      {"retried after another army lost", 60, -1.0, 0, -1.0, true},
  };
  long drawnAt60 = 0;
  for (const Play& play : plays) {
    SCOPED_TRACE(play.what);
    long drawn = 0;
    const BattleEnd seen = Windowed(play, drawn);
    ASSERT_TRUE(seen.ended);
    EXPECT_EQ(seen.victory, expected.victory);
    EXPECT_EQ(seen.allies, expected.allies);
    EXPECT_EQ(seen.enemies, expected.enemies);
    // Paused, frames still run for the interface, with no game time in them.
    if (play.backgroundAfter < 0.0) {
      EXPECT_EQ(seen.frames, expected.frames);
    }
    if (play.stallAfter < 0.0 && play.backgroundAfter < 0.0 && play.speedPresses == 0 && !play.retried) {
      if (play.framesPerSecond == 60) drawnAt60 = drawn;
      if (play.framesPerSecond == 30) {
        EXPECT_NEAR(drawn, (expected.frames + 1) / 2, 1) << "half the frames drawn";
      }
    }
  }
  EXPECT_NEAR(drawnAt60, expected.frames, 1);
}

}  // namespace
