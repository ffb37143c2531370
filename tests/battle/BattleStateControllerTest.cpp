/*
 * Drives a BattleStateController through whole battles by destroying the children of two unit
 * containers and stepping frames by hand. Battle builds the scene, its Listener joins the start
 * and end channels, and the tests compare what the listener heard with the controller's
 * battleState. The frame count matters: an empty army moves the state to END in one frame, and the
 * announcement with the return to PLANNING follows in the next.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/BattleStateController.h"
#include "battle/BattleStateEndSubject.h"
#include "battle/BattleStateStartSubject.h"
#include "board/DeskManager.h"
#include "platform/Scene.h"

using BattleState::BattleStateController;
using BattleState::BattleStates;
using BattleState::Subjects::BattleStateEndSubject;
using BattleState::Subjects::BattleStateStartSubject;
using platform::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Hears both battle channels while it lives.
class Listener final : public BattleState::Interfaces::IBattleStart, public BattleState::Interfaces::IBattleEnd {
 public:
  explicit Listener(platform::Scene& scene) : scene(scene) {
    BattleStateStartSubject::onStartBattle(scene).Join(Start());
    BattleStateEndSubject::onEndBattle(scene).Join(End());
  }
  ~Listener() override {
    BattleStateStartSubject::onStartBattle(scene).Leave(Start());
    BattleStateEndSubject::onEndBattle(scene).Leave(End());
  }
  // The joined handlers carry this object's address. A copy would have an address that never
  // joined, yet its destructor would try to leave.
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  void OnBattleStart() override { ++starts; }
  void OnBattleEnd(bool isVictory) override { ends.push_back(isVictory); }

  int starts = 0;
  std::vector<bool> ends;

 private:
  BattleState::OnStartBattle Start() { return {this, &IBattleStart::OnBattleStart}; }
  BattleState::OnEndBattle End() { return {this, &IBattleEnd::OnBattleEnd}; }
  platform::Scene& scene;
};

// The controller watching two unit containers that hold bare objects: it counts children, whatever they are.
struct Battle {
  platform::Scene scene;
  GameObject& board = scene.CreateObject("Board");
  GameObject& allies = scene.CreateObject("AllyUnits", &board);
  GameObject& enemies = scene.CreateObject("EnemyUnits", &board);
  BattleStateController* controller = nullptr;
  // Declared after scene, so it is destroyed first and can still leave the channels of a living
  // scene.
  Listener listener{scene};

  Battle(int allyCount, int enemyCount) {
    auto& desk = board.AddComponent<DeskManager>();
    desk.allyUnits = allies;
    desk.enemyUnits = enemies;
    for (int i = 0; i < allyCount; ++i) scene.CreateObject("ally", &allies);
    for (int i = 0; i < enemyCount; ++i) scene.CreateObject("enemy", &enemies);
    GameObject& state = scene.CreateObject("BattleState");
    // The object stays inactive until deskManager is set, so the controller does not become active
    // with that reference empty.
    state.SetActive(false);
    state.AddComponent<BattleStateStartSubject>();
    state.AddComponent<BattleStateEndSubject>();
    controller = &state.AddComponent<BattleStateController>();
    controller->deskManager = desk;
    state.SetActive(true);
  }

  static void Kill(GameObject& container, std::size_t count) {
    // Child 0 is taken each time because an immediate destroy moves the next child to the front;
    // count must not exceed the children present.
    for (std::size_t i = 0; i < count; ++i) container.GetScene().DestroyImmediate(container.Child(0));
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(kFrame);
  }
};

TEST(BattleStateController, AnnouncesTheEndOnceAFrameAfterSeeingAnEmptyArmy) {
  struct Case {
    const char* what;
    std::size_t alliesLost, enemiesLost;
    bool victory;
  };
  // Against one ally and two enemies, losses of 0 and 2 leave the player standing, 1 and 1 leave
  // an enemy, and 1 and 2 leave nobody, which counts as a defeat.
  const Case cases[] = {
      {"the enemy army falls", 0, 2, true},
      {"the player's army falls", 1, 1, false},
      {"both fall in the same frame", 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Battle battle(1, 2);
    battle.controller->StartBattle();
    battle.Frames(3);
    Battle::Kill(battle.allies, c.alliesLost);
    Battle::Kill(battle.enemies, c.enemiesLost);
    battle.Frames(1);
    EXPECT_EQ(battle.controller->battleState, BattleStates::END);
    EXPECT_THAT(battle.listener.ends, IsEmpty()) << "not in the frame it is seen";
    battle.Frames(1);
    EXPECT_THAT(battle.listener.ends, ElementsAre(c.victory));
    EXPECT_EQ(battle.controller->battleState, BattleStates::PLANNING);
    battle.Frames(5);
    EXPECT_EQ(battle.listener.ends.size(), 1u);
  }
}

TEST(BattleStateController, TheLastAllyFallingBeforeTheAnnouncementMakesItADefeat) {
  Battle battle(1, 1);
  battle.controller->StartBattle();
  Battle::Kill(battle.enemies, 1);
  // This frame sees no enemies and goes to END. The next one decides the result from the armies as
  // they are then, so losing the ally in between turns a victory into a defeat.
  battle.Frames(1);
  Battle::Kill(battle.allies, 1);  // an arrow still in flight
  battle.Frames(1);
  EXPECT_THAT(battle.listener.ends, ElementsAre(false));
}

TEST(BattleStateController, WatchesTheArmiesOnlyWhileTheyFight) {
  Battle battle(1, 1);
  Battle::Kill(battle.enemies, 1);
  battle.Frames(5);
  EXPECT_THAT(battle.listener.ends, IsEmpty()) << "planning";
  EXPECT_EQ(battle.controller->battleState, BattleStates::PLANNING);

  // Without a new enemy the battle would start with an empty army and end; being inactive, this
  // one shows that the count ignores the active flag.
  battle.scene.CreateObject("enemy", &battle.enemies).SetActive(false);
  battle.controller->StartBattle();
  battle.Frames(5);
  EXPECT_EQ(battle.controller->battleState, BattleStates::PLAY) << "an inactive child still counts";
  EXPECT_THAT(battle.listener.ends, IsEmpty());
}

TEST(BattleStateController, ASecondStartIsAnnouncedAgain) {
  Battle battle(1, 1);
  battle.controller->StartBattle();
  battle.Frames(1);
  battle.controller->StartBattle();
  EXPECT_EQ(battle.listener.starts, 2);
  EXPECT_EQ(battle.controller->battleState, BattleStates::PLAY);
}

}  // namespace
