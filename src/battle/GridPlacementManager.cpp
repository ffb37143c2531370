/*
 * Every command first gathers the units afresh from the hierarchy and then works on that list, so
 * units added or removed between commands are accounted for. Selecting only sets isSelected on
 * each unit, while SetWarriorPlacement also gives each chosen unit its own destination in the
 * formation.
 */
#include "battle/GridPlacementManager.h"

#include "battle/UnitManager.h"
#include "platform/GameObject.h"

namespace {

// Inert units are commanded too: a disabled UnitManager counts, only inactive objects are passed over.
void CollectFrom(const platform::GameObject& object, std::vector<UnitManager*>& out) {
  for (const auto& component : object.Components())
    if (component->IsAlive())
      if (auto* unit = dynamic_cast<UnitManager*>(component.get())) out.push_back(unit);
  // An inactive child is skipped together with everything below it.
  for (const auto& child : object.Children())
    if (child->ActiveSelf()) CollectFrom(*child, out);
}

// Lists the kinds that can be placed in formation. A new enumerator counts as no kind until it is
// added here; the last return covers values outside the enum.
bool IsKindOfUnit(UnitTypes type) {
  switch (type) {
    case UnitTypes::ARCHER:
    case UnitTypes::INFANTRY:
    case UnitTypes::CAVALRY:
    case UnitTypes::MAGE:
    case UnitTypes::PIKEMAN:
      return true;
    case UnitTypes::HERO:
    case UnitTypes::ALL:
    case UnitTypes::NONE:
      return false;
  }
  return false;
}

}  // namespace

GridPlacementManager::GridPlacementManager() {
  AnswerEvent("SelectNoneUnit", &GridPlacementManager::SelectNoneUnit);
  AnswerEvent("SelectAllUnit", &GridPlacementManager::SelectAllUnit);
}

void GridPlacementManager::SelectWarriors(UnitTypes type) {
  CollectUnits();
  // The selection is replaced, not extended: units of other kinds lose theirs.
  for (UnitManager* unit : units) unit->isSelected = unit->unitType == type;
}

void GridPlacementManager::SelectNoneUnit() {
  CollectUnits();
  for (UnitManager* unit : units) unit->isSelected = false;
}

void GridPlacementManager::SelectAllUnit() {
  CollectUnits();
  for (UnitManager* unit : units) unit->isSelected = true;
}

void GridPlacementManager::SetWarriorPlacement(UnitTypes type, const glm::vec3& destination) {
  if (!IsKindOfUnit(type)) return;
  CollectUnits();
  chosen.clear();
  for (UnitManager* unit : units) {
    // Placing a kind also makes it the current selection.
    unit->isSelected = unit->unitType == type;
    if (unit->isSelected) chosen.push_back(unit);
  }
  // The row starts at -1 because the first unit, in column 0, raises it to 0.
  int row = -1;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const int column = static_cast<int>(i) % placementRowCount;
    if (column == 0) ++row;
    UnitManager& unit = *chosen[i];
    // With the default fields and a destination of x = 10, z = 10, unit 0 goes to (12, 12) in x
    // and z, unit 3 to (6, 12), and unit 4 opens the next row at (12, 10).
    const glm::vec3 point(offsetX + destination.x - intervalEachUnit * static_cast<float>(column),
                          unit.GetGameObject()->Position().y,
                          offsetZ + destination.z - intervalEachUnit * static_cast<float>(row));
    unit.SetMovementDestination(point);
  }
}

void GridPlacementManager::CollectUnits() {
  // The raw pointers are good only for the running command, so the list is rebuilt each time.
  units.clear();
  const platform::GameObject& self = *GetGameObject();
  // CollectFrom tests only children, so this object's own state and its ancestors' are checked
  // here; if inactive, the list stays empty.
  if (self.ActiveInHierarchy()) CollectFrom(self, units);
}
