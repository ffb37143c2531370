#include "screens/DefeatCause.h"

#include "core/UnitKinds.h"

std::string DefeatCause::Line(std::optional<UnitTypes> strongestEnemy) {
  if (!strongestEnemy) return "";
  const UnitKind& enemy = UnitKinds::OrInfantry(*strongestEnemy);
  return std::string("Most damage came from enemy ") + enemy.plural + ": " +
         UnitKinds::OrInfantry(enemy.counter).plural + " beat them.";
}
