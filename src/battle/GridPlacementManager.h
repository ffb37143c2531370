// Commands the player's units under its object as one group: selects them by kind, all or none, and sends the
// units of one kind to a point in rows; controls of the scene call it, directly or by name.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "core/UnitTypes.h"
#include "platform/Component.h"

class UnitManager;

class GridPlacementManager final : public platform::Component {
 public:
  int placementRowCount = 4;      // units per row of a formation, at least 1
  float intervalEachUnit = 2.0f;  // between neighbours of a formation, along x and z alike
  float offsetX = 2.0f;
  float offsetZ = 2.0f;

  // Answers SelectNoneUnit and SelectAllUnit by name.
  GridPlacementManager();

  void SelectWarriors(UnitTypes type);
  void SelectNoneUnit();
  void SelectAllUnit();
  // Rows of placementRowCount from destination + (offsetX, 0, offsetZ) toward -x and -z, each unit at its own
  // height. HERO, ALL and NONE name no kind of unit: they change nothing.
  void SetWarriorPlacement(UnitTypes type, const glm::vec3& destination);

 private:
  // Every unit on this object and its active descendants, in hierarchy order, into `units`.
  void CollectUnits();

  // Scratch space of the commands, kept to spare allocations.
  std::vector<UnitManager*> units;
  std::vector<UnitManager*> chosen;
};
