/*
 * Checks the battle screen from the first frame to the return to the level zone: its sliders, its
 * unit counters and the controls it shows in each phase. Each test builds its own ScreenGround,
 * drives it by clicks, slider values and frames, and reads the outcome from the widgets, the lens
 * and the board's containers. ControlsOf gathers the visible controls into one Controls value, so
 * that a phase is compared as a whole, while HideControls and KillAll bring about the state from
 * which the expected change can be seen.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "ScreenGround.h"

using testing_support::ScreenGround;
using Zone = CameraAnimationStates;

namespace {

struct Controls {
  // The order must match the braces in ControlsOf and in the tests: all five are bool, so a swap
  // would still compile.
  bool levelZone, startBattle, rotation, zoom, unitSelection;
  friend bool operator==(const Controls& a, const Controls& b) {
    return a.levelZone == b.levelZone && a.startBattle == b.startBattle && a.rotation == b.rotation &&
           a.zoom == b.zoom && a.unitSelection == b.unitSelection;
  }
  // GoogleTest prints a failed comparison through this operator; without it the values would show
  // as raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const Controls& c) {
    return out << "{level zone " << c.levelZone << ", start " << c.startBattle << ", rotation " << c.rotation
               << ", zoom " << c.zoom << ", unit selection " << c.unitSelection << "}";
  }
};

Controls ControlsOf(const ScreenGround& ground) {
  const OnGame& game = *ground.game;
  return {game.btLevelZone->GetGameObject()->ActiveSelf(), game.btStartBattle->GetGameObject()->ActiveSelf(),
          game.sliderCameraRotation->GetGameObject()->ActiveSelf(),
          game.sliderCameraZoomer->GetGameObject()->ActiveSelf(), ground.pnlUnitSelection->ActiveSelf()};
}

void HideControls(ScreenGround& ground) {
  ground.game->btLevelZone->GetGameObject()->SetActive(false);
  ground.game->btStartBattle->GetGameObject()->SetActive(false);
  ground.game->sliderCameraRotation->GetGameObject()->SetActive(false);
  ground.game->sliderCameraZoomer->GetGameObject()->SetActive(false);
  ground.pnlUnitSelection->SetActive(false);
}

// Takes the first child anew each round, so the loop relies on DestroyImmediate removing the unit
// from the container at once.
void KillAll(ScreenGround& ground, platform::GameObject& container) {
  while (container.ChildCount() > 0) ground.scene.DestroyImmediate(container.Child(0));
}

TEST(OnGame, TheStartingSliderValuesLeaveTheCameraAloneUntilThePlayerMovesThem) {
  ScreenGround ground;
  ground.Frames(2);
  EXPECT_EQ(ground.game->sliderCameraRotation->Value(), ScreenGround::ROTATION_MAX * 0.5f);
  EXPECT_EQ(ground.game->sliderCameraZoomer->Value(), 60.0f);
  // The lens is held against its own starting value, not the slider's 60, because filling in the
  // slider must not count as a move by the player.
  EXPECT_EQ(ground.lens->fieldOfView, ScreenGround::START_FIELD_OF_VIEW);
  EXPECT_EQ(ground.camera->Position(), glm::vec3(0.0f));
  EXPECT_FALSE(ground.onGame->ActiveSelf());

  ground.game->sliderCameraZoomer->SetValue(30.0f);
  EXPECT_EQ(ground.lens->fieldOfView, 30.0f);
  ground.game->sliderCameraRotation->SetValue(90.0f);
  EXPECT_GT(glm::distance(ground.camera->Position(), glm::vec3(0.0f)), 1.0f);
}

TEST(OnGame, TheControlsAndCountersFollowThePhasesOfABattle) {
  ScreenGround ground;
  // With everything off beforehand, the planning check proves that entering the game switches each
  // control on.
  HideControls(ground);
  ground.EnterGame(0);
  ground.Ally(UnitTypes::INFANTRY);
  ground.Frames(1);
  EXPECT_EQ(ControlsOf(ground), (Controls{true, true, true, true, true})) << "planning";
  EXPECT_EQ(ground.game->txtAllyUnitCount->text, "1");
  EXPECT_EQ(ground.game->txtEnemyUnitCount->text, "3");

  // Switched off by hand so that the start click has to bring it back; the panel below is likewise
  // switched on so that the end of the battle has to hide it.
  ground.game->sliderCameraRotation->GetGameObject()->SetActive(false);
  ground.Click(*ground.game->btStartBattle);
  EXPECT_EQ(ControlsOf(ground), (Controls{false, false, true, true, false})) << "battle";
  ground.scene.DestroyImmediate(ground.desk->enemyUnits->Child(0));
  ground.Frames(1);
  EXPECT_EQ(ground.game->txtEnemyUnitCount->text, "2");

  ground.pnlUnitSelection->SetActive(true);
  KillAll(ground, *ground.desk->enemyUnits);
  ground.Frames(2);
  ASSERT_TRUE(ground.gameEnd->pnlGameEnd->ActiveSelf()) << "the battle has ended";
  EXPECT_EQ(ControlsOf(ground), (Controls{true, false, false, false, false})) << "battle over";
  EXPECT_FALSE(ground.game->isOnGame);
  EXPECT_EQ(ground.game->txtAllyUnitCount->text, "1");
  EXPECT_EQ(ground.game->txtEnemyUnitCount->text, "0");
  // The board now holds two allies, yet the counter must stay at 1 because the battle is over.
  ground.Ally(UnitTypes::ARCHER);
  ground.Frames(2);
  EXPECT_EQ(ground.game->txtAllyUnitCount->text, "1") << "frozen";
}

TEST(OnGame, TheEndOfABattleZoomsBackToTheDefaultWithTheSlider) {
  ScreenGround ground;
  ground.EnterGame(0);
  ground.game->sliderCameraZoomer->SetValue(30.0f);
  ASSERT_EQ(ground.lens->fieldOfView, 30.0f);
  ground.EndBattle(false);
  EXPECT_EQ(ground.lens->fieldOfView, 60.0f);
  EXPECT_EQ(ground.game->sliderCameraZoomer->Value(), 60.0f);
}

TEST(OnGame, TheLevelZoneButtonClearsTheBoardAndRestoresTheCameraControlsAtOnce) {
  ScreenGround ground;
  ground.EnterGame(0);
  ground.Ally(UnitTypes::PIKEMAN);
  ground.game->sliderCameraZoomer->SetValue(30.0f);
  ground.game->sliderCameraRotation->SetValue(90.0f);
  // If the animator were already on or the board empty, the checks after the click would pass
  // without the click doing anything.
  ASSERT_FALSE(ground.animator->IsEnabled());
  ASSERT_GT(ground.tiles->ChildCount(), 0u);

  ground.Click(*ground.game->btLevelZone);
  EXPECT_TRUE(ground.animator->IsEnabled());
  EXPECT_EQ(ground.cameraAnimation->state, Zone::LEVEL);
  EXPECT_EQ(ground.tiles->ChildCount(), 0u);
  EXPECT_EQ(ground.desk->allyUnits->ChildCount(), 0u);
  EXPECT_EQ(ground.desk->enemyUnits->ChildCount(), 0u);
  EXPECT_FALSE(ground.onGame->ActiveSelf());
  EXPECT_EQ(ground.game->sliderCameraRotation->Value(), ScreenGround::ROTATION_MAX * 0.5f);
  EXPECT_EQ(ground.game->sliderCameraZoomer->Value(), 60.0f);
  EXPECT_EQ(ground.lens->fieldOfView, 60.0f);
  EXPECT_TRUE(ground.pnlRedGold->ActiveSelf()) << "until the level map is reached";
  EXPECT_FALSE(ground.onLevel->ActiveSelf());

  ground.Land();
  EXPECT_TRUE(ground.onLevel->ActiveSelf());
  EXPECT_FALSE(ground.pnlRedGold->ActiveSelf());
  EXPECT_TRUE(ground.animator->IsEnabled());
}

}  // namespace
