#include <gtest/gtest.h>

#include "AllocationCounter.h"

#include "EconomyGround.h"

namespace {

long AllocationsIn(testing_support::EconomyGround& game, int frames) {
  return testing_support::AllocationsDuring([&] { game.Frames(frames); });
}

TEST(PlacementAllocation, AFrameInWhichAPressHeldOnAUnitsTileMovesItAllocatesNothing) {
  testing_support::EconomyGround game;
  game.Plan(1000);
  game.Drag(game.ScreenOf(*game.parts.economy.unitSelection->btInfantary->GetGameObject()), {game.ScreenOf(0, 2)});
  platform::GameObject& unit = *game.Tile(0, 2).unit;
  game.Down(game.ScreenOf(0, 2));
  game.Move(game.ScreenOf(2, 3));
  game.Frames(3);
  ASSERT_TRUE(game.StandsOn(unit, 2, 3));

  // Every held frame casts the moved-unit ray and puts the unit on the tile it finds, here back from another one.
  unit.SetPosition(game.Tile(0, 0).GetGameObject()->Position());
  EXPECT_EQ(AllocationsIn(game, 60), 0);
  EXPECT_TRUE(game.StandsOn(unit, 2, 3));

  game.Up();
  EXPECT_EQ(game.Tile(2, 3).unit.Get(), &unit);
}

}  // namespace
