#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "EconomyGround.h"

// Counts heap allocations while a test asks for it; the whole test program shares these operators.
// Delete is replaced too so that every allocation and release pair up, also under the sanitizers.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
// g++ takes the malloc inside our new for a mismatch with free here; they do pair up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

long AllocationsIn(testing_support::EconomyGround& game, int frames) {
  allocations = 0;
  counting = true;
  game.Frames(frames);
  counting = false;
  return allocations.load();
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
