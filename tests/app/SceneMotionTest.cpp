#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "ScriptedGameTest.h"
#include "app/ScriptRunner.h"
#include "content/GameContent.h"
#include "platform/SceneMotion.h"

namespace {

// The real scene played through the pointer, as the window would feed it; after each step the scene must tell
// whether the window may rest.
class SceneMotionTest : public testing_support::ScriptedGameTest {
 protected:
  struct Moment {
    const char* script;  // played on from the moment before
    bool moving;
    bool animatingInView = false;  // looked at only while the scene stands still
  };

  void PlayThrough(std::initializer_list<Moment> moments) {
    for (const Moment& moment : moments) {
      SCOPED_TRACE(moment.script);
      runner.Play(app::Script::Parse(moment.script, "test", app::ScriptRunner::FRAME_TIME));
      const std::string moves = platform::SceneMotion::WhatMoves(session.GetScene());
      EXPECT_EQ(!moves.empty(), moment.moving) << "in motion: " << moves;
      if (!moment.moving) {
        EXPECT_EQ(platform::SceneMotion::AnimatesInView(session.GetScene()), moment.animatingInView);
      }
    }
  }
};

TEST_F(SceneMotionTest, FlightsAndPressesMoveTheZonesWhileTheirScreensStandStill) {
  PlayThrough({
      // Nothing on the menu loops: the window at rest there hardly draws at all.
      {"step 5", false},
      {"down Canvas/SafeArea/onMenu/btLevelZone", true},
      {"up", true},
      {"wait 0.6", true},
      // The gem bobs over the map for ever, which lets the window rest all the same, at a few frames a second.
      {"wait 0.7", false, true},
      {"wait 3", false, true},
      {"move 300 300", true},
      {"step", false, true},
      {"click Canvas/SafeArea/onLevel/btBlacksmithZone", true},
      {"wait 1.3", false, true},
  });
}

TEST_F(SceneMotionTest, ABattleMovesUntilItIsOverAndTheEndScreenStandsStill) {
  PlayThrough({
      {"level 1\nstep", false, true},
      {"down Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 3 2 4", true},
      {"up\nstep 2", false, true},
      {"click Canvas/SafeArea/onGame/btStartBattle\nclick Canvas/SafeArea/onGame/pnlUnspentGold/btYes\nstep 2", true},
      {"wait 5", true},
      {"wait 40\nexpect /scene/Canvas/SafeArea/onGame/pnlGameEnd/@active true", false, true},
  });
}

TEST_F(SceneMotionTest, CoinsInTheAirAndAWarningOnShowMoveUntilTheyAreDone) {
  PlayThrough({
      {"step", false},
      {"collect 5\nstep", true},
      {"wait 3", false},
      {"call Canvas ShowNotEnoughGold\nstep", true},
      {"wait 2", false},
  });
}

}  // namespace
