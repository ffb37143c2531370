/*
 * Sums lost health per attacker kind, with OrInfantry choosing the slot for writing and reading
 * alike.
 */
#include "battle/DamageTally.h"

void DamageTally::Count(UnitTypes attacker, std::int64_t health) {
  if (health > 0) taken[UnitKinds::OrInfantry(attacker).slot] += health;
}

std::int64_t DamageTally::Taken(UnitTypes attacker) const { return taken[UnitKinds::OrInfantry(attacker).slot]; }

std::optional<UnitTypes> DamageTally::Strongest() const {
  std::optional<UnitTypes> strongest;
  std::int64_t most = 0;
  // Totals of 30, 50 and 50 give the second kind, as an equal total replaces nothing.
  for (const UnitKind& kind : kUnitKinds)
    if (taken[kind.slot] > most) {
      most = taken[kind.slot];
      strongest = kind.type;
    }
  return strongest;
}
