/*
 * Checks the table of unit kinds that can be bought and the lookups built on it. Slots must match
 * table positions, the blacksmith's order must be a closed ring, and other kinds must get fixed
 * fallbacks.
 */
#include <gtest/gtest.h>

#include "core/UnitKinds.h"

namespace {

TEST(UnitKinds, EachKindSitsAtItsOwnSlot) {
  for (std::size_t i = 0; i < kUnitKinds.size(); ++i) {
    SCOPED_TRACE(kUnitKinds[i].name);
    EXPECT_EQ(kUnitKinds[i].slot, i);
    // Compares addresses: Find must return the table's own entry, not a copy.
    EXPECT_EQ(UnitKinds::Find(kUnitKinds[i].type), &kUnitKinds[i]);
  }
}

TEST(UnitKinds, TheBlacksmithWalksInfantryPikemanArcherCavalryAndBack) {
  const UnitTypes forward[] = {UnitTypes::INFANTRY, UnitTypes::PIKEMAN, UnitTypes::ARCHER, UnitTypes::CAVALRY};
  for (std::size_t i = 0; i < std::size(forward); ++i) {
    // The remainder closes the ring: after CAVALRY at index 3 comes (3 + 1) % 4 = 0, INFANTRY.
    const UnitTypes following = forward[(i + 1) % std::size(forward)];
    EXPECT_EQ(UnitKinds::NextOnBlacksmith(forward[i]), following);
    EXPECT_EQ(UnitKinds::PreviousOnBlacksmith(following), forward[i]);
  }
}

TEST(UnitKinds, AKindNoOneBuysIsBoughtAsInfantrySoldForNothingAndLeftForInfantryOnTheBlacksmith) {
  for (const UnitTypes other : {UnitTypes::MAGE, UnitTypes::HERO, UnitTypes::ALL, UnitTypes::NONE}) {
    SCOPED_TRACE(static_cast<int>(other));
    EXPECT_EQ(UnitKinds::Find(other), nullptr);
    EXPECT_EQ(UnitKinds::OrInfantry(other).type, UnitTypes::INFANTRY);
    EXPECT_EQ(UnitKinds::Refund(other), 0);
    EXPECT_EQ(UnitKinds::NextOnBlacksmith(other), UnitTypes::INFANTRY);
    EXPECT_EQ(UnitKinds::PreviousOnBlacksmith(other), UnitTypes::INFANTRY);
  }
  EXPECT_EQ(UnitKinds::Refund(UnitTypes::CAVALRY), Prices::cavalryPrice);
}

}  // namespace
