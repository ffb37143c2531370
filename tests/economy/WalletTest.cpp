/*
 * Follows blue gold through the wallet's shown count, the progress record and the save file.
 * AddBlueGold changes count and record and saves, while AddBlueGoldForUI, which landing coins use,
 * changes only the count, so the two may differ while coins fly. The fixture writes a save, wires
 * the wallet and the progress controller while both are inactive, then activates them in turn. The
 * last tests cover GameController, which keeps a count of its own.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <limits>
#include <string>

#include "ScratchFolder.h"
#include "core/GameDataController.h"
#include "core/GameDataStatics.h"
#include "core/SaveText.h"
#include "economy/BlueGold.h"
#include "economy/GameController.h"
#include "economy/GoldManager.h"
#include "platform/Audio.h"
#include "platform/AudioClip.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "platform/NullAudioBackend.h"
#include "platform/Scene.h"
#include "platform/SoundSource.h"

using VoGameData::GameDataStatics;

namespace {

// The wallet and the progress it is loaded from, as the game starts them: the wallet joins first.
class WalletTest : public testing::Test {
 protected:
  static constexpr float FIXED_STEP = 0.02f;

  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
  platform::NullAudioBackend sounds;  // before the scene, which must not outlive it
  platform::Scene scene;
  GoldManager* wallet = nullptr;
  VoGameData::GameDataController* controller = nullptr;

  explicit WalletTest(int savedBlueGold = 100) {
    scene.System<platform::Audio>().SetBackend(&sounds);
    auto saved = VoGameData::GameData::CreateDefault();
    saved->blueGold = savedBlueGold;
    // The file must exist before the controller is activated, because its starting blue gold is
    // what the tests expect to be loaded.
    platform::Files::WriteAllText(GameDataStatics::PATH_NAME(), VoGameData::SaveText::Write(*saved));
    platform::GameObject& gold = scene.CreateObject("GoldManager");
    gold.SetTag("GoldManager");
    // Kept inactive until the text and the controller are assigned, so that it does not start with
    // empty references.
    gold.SetActive(false);
    wallet = &gold.AddComponent<GoldManager>();
    wallet->txtBlueGold = scene.CreateObject("txtBlueGold").AddComponent<platform::Text>();
    platform::GameObject& progress = scene.CreateObject("GameDataController");
    progress.SetActive(false);
    progress.AddComponent<VoGameData::Subjects::GameDataLoadSubject>();
    progress.AddComponent<VoGameData::Subjects::GameDataSaveSubject>();
    progress.AddComponent<VoGameData::Subjects::GameDataResetSubject>();
    controller = &progress.AddComponent<VoGameData::GameDataController>();
    wallet->gameDataController = controller;
    gold.SetActive(true);
    progress.SetActive(true);
  }

  // Parses the file afresh at each call, so it shows what was really saved and not what is in
  // memory.
  int SavedBlueGold() const {
    return VoGameData::SaveText::Parse(platform::Files::ReadAllText(GameDataStatics::PATH_NAME()))->blueGold;
  }
  const std::string& Shown() const { return wallet->txtBlueGold->text; }

  // A coin that is not a widget, so it flies in world units.
  BlueGold& Coin(const glm::vec3& from) {
    platform::GameObject& coin = scene.CreateObject("Coin");
    coin.localPosition = from;
    coin.AddComponent<platform::SoundSource>().clip = platform::AudioClip::Tone("coin", 1000.0f, 0.1f, 0.5f);
    return coin.AddComponent<BlueGold>();
  }
  void FixedSteps(int count) {
    // Each frame lasts one fixed step, so the count of frames is also the count of coin moves.
    for (int i = 0; i < count; ++i) scene.RunFrame(FIXED_STEP);
  }
};

TEST_F(WalletTest, TheLoadedProgressIsTheCountShown) {
  EXPECT_EQ(wallet->gameData, GameDataStatics::GAME_DATA);
  EXPECT_EQ(wallet->blueGold, 100);
  EXPECT_EQ(Shown(), "100");
  EXPECT_TRUE(log.Contains("GameData - Golds loaded"));
}

TEST_F(WalletTest, SpendingWhileCoinsFlyKeepsTheirGoldInTheSave) {
  // A reward of 30 was collected: the record holds it at once, ten coins have landed so far.
  wallet->gameData->blueGold += 30;
  controller->SaveGameData();
  // The count goes from 100 to 110 while record and file already stand at 130; the missing 20 are
  // still in the air.
  for (int i = 0; i < 10; ++i) wallet->AddBlueGoldForUI(1);
  EXPECT_EQ(Shown(), "110");
  EXPECT_EQ(SavedBlueGold(), 130);

  // The price comes off both sides: the count falls from 110 to 90, the record from 130 to 110.
  // Saving the count in place of the record would lose the 20 gold still flying.
  wallet->AddBlueGold(-20);
  EXPECT_EQ(Shown(), "90");
  EXPECT_EQ(wallet->gameData->blueGold, 110);
  EXPECT_EQ(SavedBlueGold(), 110);

  // The other twenty coins land: the count catches up with the record, which they do not change.
  for (int i = 0; i < 20; ++i) wallet->AddBlueGoldForUI(1);
  EXPECT_EQ(wallet->blueGold, wallet->gameData->blueGold);
  EXPECT_EQ(Shown(), "110");
  EXPECT_EQ(SavedBlueGold(), 110);
}

TEST_F(WalletTest, ACoinLandsOnceWhenLessThanOneAwayAndIsGoneHalfASecondLater) {
  struct Case {
    const char* what;
    float distance;
    float speed;
    int stepsToLand;
    float landedShort;  // how far from the target it stops
  };
  // With 10.5 to go, one step of 10 leaves 0.5, which is less than one, so the coin lands there.
  // With 11 to go, exactly 1 is left, which is not enough, and a second step takes it onto the
  // target without passing it.
  const Case cases[] = {
      {"reaches the target in whole steps", 30.0f, 10.0f, 3, 0.0f},
      {"stops within reach, short of the target", 10.5f, 10.0f, 1, 0.5f},
      {"exactly one away is not yet landed", 11.0f, 10.0f, 2, 0.0f},
      {"a target nearer than one step is reached in it", 4.0f, 10.0f, 1, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = wallet->blueGold;
    sounds.Clear();
    BlueGold& coin = Coin(glm::vec3(0.0f, 2.0f, 0.0f));
    coin.SetTarget(glm::vec3(c.distance, 2.0f, 0.0f));
    // Must come after SetTarget, which picks a speed of its own.
    coin.speed = c.speed;
    // The coin's object is destroyed later, after which the reference coin must not be used; this
    // handle can still be asked and then turns false.
    const platform::Ref<platform::GameObject> object = coin.GetGameObject();
    // Fixed steps reach a component once it has started, which takes a frame.
    scene.RunFrame(0.0f);
    // Stops one step before the landing, to show that the coin does not count early.
    FixedSteps(c.stepsToLand - 1);
    EXPECT_TRUE(coin.isThereTarget);
    EXPECT_EQ(wallet->blueGold, before);
    FixedSteps(1);
    EXPECT_FALSE(coin.isThereTarget);
    EXPECT_NEAR(glm::distance(object->Position(), coin.target), c.landedShort, 1e-4f);
    EXPECT_EQ(wallet->blueGold, before + 1);
    EXPECT_EQ(Shown(), std::to_string(before + 1));
    ASSERT_EQ(sounds.Played().size(), 1u);
    EXPECT_EQ(sounds.Played()[0].clip, "coin");
    // Landed and waiting: it moves no more and counts only once.
    FixedSteps(20);
    EXPECT_TRUE(object);
    EXPECT_EQ(wallet->blueGold, before + 1);
    // The 20 steps before make 0.4 s, when the object still exists; these bring it to 0.6 s, past
    // the half second.
    FixedSteps(10);
    EXPECT_FALSE(object);
    EXPECT_EQ(sounds.Played().size(), 1u);
  }
  // Nothing of the coins reached the record.
  EXPECT_EQ(wallet->gameData->blueGold, 100);
  EXPECT_EQ(SavedBlueGold(), 100);
}

TEST_F(WalletTest, ATargetGivesTheCoinASpeedBetweenTwentyAndThirtyFivePerStep) {
  // The speed differs from coin to coin, so the range is tried on fifty of them.
  for (int i = 0; i < 50; ++i) {
    BlueGold& coin = Coin(glm::vec3(0.0f));
    EXPECT_EQ(coin.speed, 10.0f);
    coin.SetTarget(glm::vec3(500.0f, 0.0f, 0.0f));
    EXPECT_TRUE(coin.isThereTarget);
    EXPECT_GE(coin.speed, BlueGold::MIN_SPEED);
    EXPECT_LE(coin.speed, BlueGold::MAX_SPEED);
  }
}

// Ten blue gold below the largest 32-bit count.
class WalletNearTheLimitTest : public WalletTest {
 protected:
  WalletNearTheLimitTest() : WalletTest(std::numeric_limits<int32_t>::max() - 10) {}
};

TEST_F(WalletNearTheLimitTest, AddingPastTheLimitStopsThereInTheCountAndInTheSave) {
  const std::string top = std::to_string(std::numeric_limits<int32_t>::max());
  // Only the count grows here, and stops at the limit; the record is still 10 below it.
  wallet->AddBlueGoldForUI(25);
  EXPECT_EQ(Shown(), top);
  wallet->AddBlueGold(25);
  EXPECT_EQ(Shown(), top);
  EXPECT_EQ(wallet->gameData->blueGold, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(SavedBlueGold(), std::numeric_limits<int32_t>::max());
  // What went over the limit is dropped, not owed: 20 less than the largest value is left,
  // although 50 were added in all.
  wallet->AddBlueGold(-20);
  EXPECT_EQ(SavedBlueGold(), std::numeric_limits<int32_t>::max() - 20);
}

TEST(GameController, StopsAtTheLargestCount) {
  platform::Scene scene;
  GameController& counter = scene.CreateObject("GameController").AddComponent<GameController>();
  counter.txtBlueGold = scene.CreateObject("txt").AddComponent<platform::Text>();
  // Goes from 0 straight to the limit, so that one more would overflow.
  counter.AddBlueGold(std::numeric_limits<int32_t>::max());
  counter.AddBlueGold(1);
  EXPECT_EQ(counter.blueGold, std::numeric_limits<int32_t>::max());
}

TEST(GameController, CountsAndShowsItsOwnBlueGold) {
  platform::Scene scene;
  GameController& counter = scene.CreateObject("GameController").AddComponent<GameController>();
  counter.txtBlueGold = scene.CreateObject("txt").AddComponent<platform::Text>();
  counter.AddBlueGold(5);
  // The count has no floor at zero: 5 - 7 must show as -2.
  counter.AddBlueGold(-7);
  EXPECT_EQ(counter.blueGold, -2);
  EXPECT_EQ(counter.txtBlueGold->text, "-2");
}

}  // namespace
