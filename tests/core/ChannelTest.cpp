/*
 * Checks how the news of a battle's start and end travels from a subject component to its
 * observers through a channel looked up by scene. A Listener joins both channels when enabled,
 * leaves them when disabled, and adds a line to a shared list for each call, so the list shows who
 * heard what and in which order. The tests change the membership before, during and between
 * notifications and compare that list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/BattleStateEndSubject.h"
#include "battle/BattleStateStartSubject.h"
#include "platform/Scene.h"

using BattleState::Subjects::BattleStateEndSubject;
using BattleState::Subjects::BattleStateStartSubject;
using testing::ElementsAre;

namespace {

// Joins the battle channels while enabled, as every observer of the game does.
class Listener : public platform::Component,
                 public BattleState::Interfaces::IBattleStart,
                 public BattleState::Interfaces::IBattleEnd {
 public:
  // The list is borrowed, so it must outlive the listener.
  Listener(std::vector<std::string>* heard, std::string name) : heard(heard), name(std::move(name)) {}
  std::vector<std::string>* heard;
  std::string name;
  // Optional, and run after the line is added to heard, so a listener whose hook throws still
  // shows as having heard.
  std::function<void()> onStart;

  void OnEnable() override {
    BattleStateStartSubject::onStartBattle(GetScene()).Join({this, &IBattleStart::OnBattleStart});
    BattleStateEndSubject::onEndBattle(GetScene()).Join({this, &IBattleEnd::OnBattleEnd});
  }
  // Leave finds an entry by its object and method, so these pairs must match those given to Join
  // in OnEnable.
  void OnDisable() override {
    BattleStateStartSubject::onStartBattle(GetScene()).Leave({this, &IBattleStart::OnBattleStart});
    BattleStateEndSubject::onEndBattle(GetScene()).Leave({this, &IBattleEnd::OnBattleEnd});
  }
  void OnBattleStart() override {
    heard->push_back(name + " start");
    if (onStart) onStart();
  }
  void OnBattleEnd(bool isVictory) override { heard->push_back(name + (isVictory ? " won" : " lost")); }
};

class ChannelTest : public testing::Test {
 protected:
  // Declared before the scene and so destroyed after it, since the listeners in the scene hold a
  // pointer to this list.
  std::vector<std::string> heard;
  platform::Scene scene;
  platform::GameObject& battle = scene.CreateObject("BattleState");
  BattleStateStartSubject& start = battle.AddComponent<BattleStateStartSubject>();
  BattleStateEndSubject& end = battle.AddComponent<BattleStateEndSubject>();

  Listener& AddListener(const std::string& name) {
    return scene.CreateObject(name).AddComponent<Listener>(&heard, name);
  }
};

TEST_F(ChannelTest, ObserversHearInTheOrderTheyWereEnabledOnlyWhileEnabled) {
  Listener& a = AddListener("a");
  Listener& b = AddListener("b");
  a.SetEnabled(false);
  a.SetEnabled(true);  // now joined after b
  // The order is now b, a, so both hear the defeat in that order. Once b is disabled, only a is
  // left to hear the victory.
  end.EndBattle(false);
  b.SetEnabled(false);
  end.EndBattle(true);
  EXPECT_THAT(heard, ElementsAre("b lost", "a lost", "a won"));
}

TEST_F(ChannelTest, NotifyingAnEmptyChannelDoesNothing) {
  start.NotifyObservers();
  EXPECT_TRUE(heard.empty());
}

TEST_F(ChannelTest, ANotificationUsesTheListAsItWasWhenItBegan) {
  Listener& a = AddListener("a");
  // The hook adds a listener while the channel is calling its observers. The newcomer joins at
  // once but hears nothing until the second notification; the null check keeps that one from
  // adding another.
  Listener* late = nullptr;
  a.onStart = [&] {
    if (!late) late = &AddListener("late");
  };
  start.NotifyObservers();
  EXPECT_THAT(heard, ElementsAre("a start"));
  start.NotifyObservers();
  EXPECT_THAT(heard, ElementsAre("a start", "a start", "late start"));
}

TEST_F(ChannelTest, LeavingRemovesTheEntryAddedLastAndIgnoresStrangers) {
  Listener& a = AddListener("a");
  AddListener("b");
  using Callback = BattleState::OnStartBattle;
  auto& channel = BattleStateStartSubject::onStartBattle(scene);
  channel.Join(Callback{&a, &BattleState::Interfaces::IBattleStart::OnBattleStart});  // a, b, a
  channel.Leave(Callback{&a, &BattleState::Interfaces::IBattleStart::OnBattleStart});
  // Built on the stack outside any scene and never joined, so the Leave below finds no entry and
  // must change nothing.
  Listener stranger(&heard, "stranger");
  channel.Leave(Callback{&stranger, &BattleState::Interfaces::IBattleStart::OnBattleStart});
  start.NotifyObservers();
  // Leave took the later of a's two entries, which leaves a, b. Taking the first would have left
  // b, a, and the order here would be reversed.
  EXPECT_THAT(heard, ElementsAre("a start", "b start"));
}

TEST_F(ChannelTest, AFailingObserverStopsTheNotificationAndTheNotifierHearsOfIt) {
  Listener& a = AddListener("a");
  AddListener("b");
  a.onStart = [] { throw std::runtime_error("observer failed"); };
  // The exception passes out through NotifyObservers, so b, next in the list, is never called.
  EXPECT_THROW(start.NotifyObservers(), std::runtime_error);
  EXPECT_THAT(heard, ElementsAre("a start"));
}

TEST_F(ChannelTest, ObserversLeaveWhenTheyGo) {
  Listener& a = AddListener("a");
  // Shows that the listener had joined, without which the empty channels below would prove
  // nothing.
  ASSERT_EQ(BattleStateEndSubject::onEndBattle(scene).Count(), 1u);
  scene.DestroyImmediate(*a.GetGameObject());
  EXPECT_TRUE(BattleStateStartSubject::onStartBattle(scene).Empty());
  EXPECT_TRUE(BattleStateEndSubject::onEndBattle(scene).Empty());
}

// The channels belong to their scene, so two scenes side by side (a tool's battles on threads, a scene and the
// one that replaces it) never hear each other.
TEST(Channel, TwoScenesNeverHearEachOther) {
  std::vector<std::string> heard;
  platform::Scene first;
  platform::Scene second;
  // Only the first scene has a subject; the listener in the second joins that scene's own channel,
  // which nobody notifies.
  auto& firstEnd = first.CreateObject("BattleState").AddComponent<BattleStateEndSubject>();
  first.CreateObject("a").AddComponent<Listener>(&heard, "a");
  second.CreateObject("b").AddComponent<Listener>(&heard, "b");
  firstEnd.EndBattle(true);
  EXPECT_THAT(heard, ElementsAre("a won"));
}

}  // namespace
