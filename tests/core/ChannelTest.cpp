/*
 * Checks the channels through which the start and the end of a battle reach their observers. A
 * listener joins both channels when enabled, leaves them when disabled and writes what it hears
 * into a shared list, so the order of the entries shows the order of the calls. The channels are
 * static and outlive any scene, so a listener that failed to leave would still be called in later
 * tests.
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
  Listener(std::vector<std::string>* heard, std::string name) : heard(heard), name(std::move(name)) {}
  // Not owned: the list must outlive the listener.
  std::vector<std::string>* heard;
  std::string name;
  std::function<void()> onStart;

  void OnEnable() override {
    BattleStateStartSubject::onStartBattle.Join({this, &IBattleStart::OnBattleStart});
    BattleStateEndSubject::onEndBattle.Join({this, &IBattleEnd::OnBattleEnd});
  }
  void OnDisable() override {
    BattleStateStartSubject::onStartBattle.Leave({this, &IBattleStart::OnBattleStart});
    BattleStateEndSubject::onEndBattle.Leave({this, &IBattleEnd::OnBattleEnd});
  }
  void OnBattleStart() override {
    heard->push_back(name + " start");
    // Runs after the entry is written, so a callback that throws still leaves proof that this
    // listener was reached.
    if (onStart) onStart();
  }
  void OnBattleEnd(bool isVictory) override { heard->push_back(name + (isVictory ? " won" : " lost")); }
};

class ChannelTest : public testing::Test {
 protected:
  // Declared before the scene so that it is destroyed after it, since the listeners in the scene
  // point to this list.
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
  // The list went from a, b to b and then to b, a, which is why b hears the defeat first.
  a.SetEnabled(true);  // now joined after b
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
  Listener* late = nullptr;
  a.onStart = [&] {
    // Joins the channel in the middle of a notification, and only once, so the second round
    // doesn't add another listener.
    if (!late) late = &AddListener("late");
  };
  // The new listener has already joined when this call returns, but it hears nothing until the
  // next round.
  start.NotifyObservers();
  EXPECT_THAT(heard, ElementsAre("a start"));
  start.NotifyObservers();
  EXPECT_THAT(heard, ElementsAre("a start", "a start", "late start"));
}

TEST_F(ChannelTest, LeavingRemovesTheEntryAddedLastAndIgnoresStrangers) {
  Listener& a = AddListener("a");
  AddListener("b");
  using Callback = BattleState::OnStartBattle;
  auto& channel = BattleStateStartSubject::onStartBattle;
  channel.Join(Callback{&a, &BattleState::Interfaces::IBattleStart::OnBattleStart});  // a, b, a
  // Leaves a, b. Removing the first match instead would leave b, a, and the order checked below
  // would show it.
  channel.Leave(Callback{&a, &BattleState::Interfaces::IBattleStart::OnBattleStart});
  // Belongs to no game object, so it is never enabled and never joins. Leaving must then change
  // nothing.
  Listener stranger(&heard, "stranger");
  channel.Leave(Callback{&stranger, &BattleState::Interfaces::IBattleStart::OnBattleStart});
  start.NotifyObservers();
  EXPECT_THAT(heard, ElementsAre("a start", "b start"));
}

// The exception passes through NotifyObservers to its caller, and b, which comes after a, is not
// called.
TEST_F(ChannelTest, AFailingObserverStopsTheNotificationAndTheNotifierHearsOfIt) {
  Listener& a = AddListener("a");
  AddListener("b");
  a.onStart = [] { throw std::runtime_error("observer failed"); };
  EXPECT_THROW(start.NotifyObservers(), std::runtime_error);
  EXPECT_THAT(heard, ElementsAre("a start"));
}

TEST(Channel, ObserversLeaveWhenTheirSceneGoes) {
  std::vector<std::string> heard;
  {
    platform::Scene scene;
    scene.CreateObject("a").AddComponent<Listener>(&heard, "a");
    // Proves that the listener did join, since otherwise the empty channels below would mean
    // nothing.
    ASSERT_EQ(BattleStateEndSubject::onEndBattle.Count(), 1u);
  }
  EXPECT_TRUE(BattleStateStartSubject::onStartBattle.Empty());
  EXPECT_TRUE(BattleStateEndSubject::onEndBattle.Empty());
}

}  // namespace
