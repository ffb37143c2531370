/*
 * Checks which clips and music loops the game asks for while scripts press its buttons and fight
 * its battles. Scripts go through Play, and the sounds they cause gather in the fixture's
 * recorder, where the tests count them by clip and by sounding object. The record grows across
 * Play calls until it is cleared, so an expected count covers everything since then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScriptedGameTest.h"
#include "screens/OnGame.h"
#include "screens/UnspentGoldQuestion.h"

namespace {

// The real scene played through the pointer, listened to: the clicks, the stings and which music loops.
class GameSoundsTest : public testing_support::ScriptedGameTest {
 protected:
  // Both names must match: the same clip played by another object is not counted.
  int Count(const std::string& clip, const std::string& object) const {
    return static_cast<int>(std::count_if(sounds.Played().begin(), sounds.Played().end(), [&](const auto& sound) {
      return sound.clip == clip && sound.object == object;
    }));
  }

  // A single archer at column 0, row 3 loses level 1.
  static constexpr const char* kOneArcher =
      "level 1\nstep\n"
      "down Canvas/SafeArea/pnlUnitSelection/btArcher\nmove tile 0 3 4\nup\n";
  // Three infantry in column 3, rows 2 to 4, win the same level.
  static constexpr const char* kThreeInfantry =
      "level 1\nstep\n"
      "down Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 3 2 4\nup\n"
      "down Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 3 3 4\nup\n"
      "down Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 3 4 4\nup\n";
};

TEST_F(GameSoundsTest, EveryButtonClicksAndTheMenuHasTheCalmLoop) {
  Play("step");
  EXPECT_EQ(sounds.Music(), "calm music");
  EXPECT_EQ(Count("click", "Click"), 0);
  Play("click Canvas/SafeArea/onMenu/btLevelZone\nwait 1.3");
  EXPECT_EQ(Count("click", "Click"), 1);
  Play("click Canvas/SafeArea/onLevel/btBlacksmithZone\nwait 1.3");
  EXPECT_EQ(Count("click", "Click"), 2);
  EXPECT_EQ(sounds.Music(), "calm music") << "the blacksmith is a quiet place too";
  Play("down 540 960\nup");
  EXPECT_EQ(Count("click", "Click"), 2) << "a press on no button is silent";
}

TEST_F(GameSoundsTest, ABattleHasItsOwnLoopAndEndsInTheStingOfItsOutcome) {
  struct Case {
    const char* army;
    const char* sting;
    const char* source;
    const char* otherSting;
    const char* otherSource;
  };
  for (const Case& c : {Case{kOneArcher, "defeat", "Defeat", "victory", "Victory"},
                        Case{kThreeInfantry, "victory", "Victory", "defeat", "Defeat"}}) {
    SCOPED_TRACE(c.sting);
    // Drops the sounds of the case before, so the counts of 1 and 0 below belong to this battle
    // alone.
    sounds.Clear();
    Play(c.army);
    EXPECT_EQ(sounds.Music(), "calm music") << "while the battle is planned";
    Play("click Canvas/SafeArea/onGame/btStartBattle");
    // The lone archer leaves red gold unspent, and the start asks first.
    if (session.Parts().screens.onGame->unspentGoldQuestion->pnlUnspentGold->ActiveSelf())
      Play("click Canvas/SafeArea/onGame/pnlUnspentGold/btYes");
    Play("step");
    EXPECT_EQ(sounds.Music(), "battle music");
    Play("wait 30");
    // Exactly one: a sting started again on later frames would fail here too.
    EXPECT_EQ(Count(c.sting, c.source), 1);
    EXPECT_EQ(Count(c.otherSting, c.otherSource), 0);
    EXPECT_EQ(sounds.Music(), "calm music");
    EXPECT_LT(sounds.MusicVolume(), 0.5f) << "under the blows and shots";
  }
}

}  // namespace
