/*
 * Answers questions about a unit kind from kUnitKinds, each through Find, and settles what a kind
 * outside the table gets.
 */
#include "core/UnitKinds.h"

const UnitKind* UnitKinds::Find(UnitTypes type) {
  for (const UnitKind& kind : kUnitKinds)
    if (kind.type == type) return &kind;
  return nullptr;
}

const UnitKind& UnitKinds::OrInfantry(UnitTypes type) {
  const UnitKind* kind = Find(type);
  // Index 1 is infantry's slot, so reordering kUnitKinds means changing this index as well.
  return kind ? *kind : kUnitKinds[1];
}

int32_t UnitKinds::Refund(UnitTypes type) {
  const UnitKind* kind = Find(type);
  return kind ? kind->price : 0;
}

UnitTypes UnitKinds::NextOnBlacksmith(UnitTypes type) {
  const UnitKind* kind = Find(type);
  return kind ? kind->next : UnitTypes::INFANTRY;
}

UnitTypes UnitKinds::PreviousOnBlacksmith(UnitTypes type) {
  const UnitKind* kind = Find(type);
  return kind ? kind->previous : UnitTypes::INFANTRY;
}
