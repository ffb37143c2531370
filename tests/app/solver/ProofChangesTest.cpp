#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardText.h"
#include "app/solver/ProofChanges.h"

using namespace app::solver;
using app::ArmyEntry;
using testing::ElementsAre;

namespace {

const Army kProof = {{UnitTypes::CAVALRY, 3, 0}, {UnitTypes::CAVALRY, 3, 1}, {UnitTypes::ARCHER, 1, 3}};

std::vector<std::tuple<UnitTypes, int, int>> Placed(const Army& army) {
  std::vector<std::tuple<UnitTypes, int, int>> placed;
  for (const ArmyEntry& entry : army) placed.emplace_back(entry.unitType, entry.column, entry.row);
  std::sort(placed.begin(), placed.end());
  return placed;
}

const ProofChange& Swap(const std::vector<ProofChange>& changes, UnitTypes from, UnitTypes to) {
  return *std::find_if(changes.begin(), changes.end(), [&](const ProofChange& c) {
    return c.kind == ProofChange::Kind::SWAP && c.from == from && c.to == to;
  });
}

TEST(ProofChanges, SwapsSpendAKindsRedGoldOnAnotherKindWhereItStood) {
  const LevelBoard board(*BoardText(kFencedBoard, 1000));
  const auto changes = ProofChanges::Of(board, kProof, {7});
  // Two kinds, three swaps each, one shuffle, the mirror.
  ASSERT_EQ(changes.size(), 8u);
  // 350 of cavalry buys three infantry: two on the riders' tiles, the third beside them (row 2's is an obstacle).
  EXPECT_THAT(Placed(Swap(changes, UnitTypes::CAVALRY, UnitTypes::INFANTRY).army),
              ElementsAre(std::make_tuple(UnitTypes::ARCHER, 1, 3), std::make_tuple(UnitTypes::INFANTRY, 2, 0),
                          std::make_tuple(UnitTypes::INFANTRY, 3, 0), std::make_tuple(UnitTypes::INFANTRY, 3, 1)));
  // 150 of archer buys one infantry on its tile, and no cavalry at all.
  EXPECT_THAT(Placed(Swap(changes, UnitTypes::ARCHER, UnitTypes::INFANTRY).army),
              ElementsAre(std::make_tuple(UnitTypes::INFANTRY, 1, 3), std::make_tuple(UnitTypes::CAVALRY, 3, 0),
                          std::make_tuple(UnitTypes::CAVALRY, 3, 1)));
  EXPECT_EQ(Swap(changes, UnitTypes::ARCHER, UnitTypes::CAVALRY).army.size(), 2u);
  for (const ProofChange& change : changes) {
    EXPECT_LE(LevelBoard::Cost(change.army), LevelBoard::Cost(kProof));
    EXPECT_EQ(board.OpenTiles(change.army).size(), board.freeTiles.size() - change.army.size()) << "free tiles";
  }
}

TEST(ProofChanges, MovedRowsKeepTheArmyAndStepAsideFromObstacles) {
  const LevelBoard board(*BoardText(kFencedBoard, 1000));
  const auto changes = ProofChanges::Of(board, kProof, {1, 2});
  const ProofChange& mirror = changes.back();
  ASSERT_EQ(mirror.kind, ProofChange::Kind::MIRROR);
  // Row 0 mirrors to 3, and rows 1 and 3 to obstacles: those units take the nearest open tile of their column.
  EXPECT_THAT(Placed(mirror.army),
              ElementsAre(std::make_tuple(UnitTypes::ARCHER, 1, 1), std::make_tuple(UnitTypes::CAVALRY, 3, 1),
                          std::make_tuple(UnitTypes::CAVALRY, 3, 3)));
  for (std::size_t i = changes.size() - 3; i + 1 < changes.size(); ++i) {
    ASSERT_EQ(changes[i].kind, ProofChange::Kind::SHUFFLE);
    EXPECT_EQ(LevelBoard::Describe(changes[i].army), LevelBoard::Describe(kProof));
    EXPECT_EQ(board.OpenTiles(changes[i].army).size(), board.freeTiles.size() - kProof.size());
  }
}

TEST(ProofChanges, NeedsAreTheKindsNoSwapReplacesAndHowTheMovedRowsFared) {
  const LevelBoard board(*BoardText(kFencedBoard, 1000));
  const auto changes = ProofChanges::Of(board, kProof, {1, 2});
  // Changes: archer to infantry, pikeman, cavalry; cavalry to archer, infantry, pikeman; two shuffles; the mirror.
  const ProofNeeds needs =
      ProofChanges::Needs(kProof, changes, {true, true, true, true, false, true, true, false, true});
  EXPECT_EQ(needs.proof, "1 archer, 2 cavalry");
  EXPECT_THAT(needs.kinds, ElementsAre(UnitTypes::ARCHER));
  EXPECT_THAT(needs.winning, ElementsAre("cavalry to infantry"));
  EXPECT_EQ(needs.shuffles, 2);
  EXPECT_EQ(needs.shufflesLost, 1);
  EXPECT_TRUE(needs.mirrorLost);
}

}  // namespace
