/*
 * Looks up the enemy's kind, follows its `counter` to a second kind and joins both plurals into
 * one sentence.
 */
#include "screens/DefeatCause.h"

#include "core/UnitKinds.h"

std::string DefeatCause::Line(std::optional<UnitTypes> strongestEnemy) {
  if (!strongestEnemy) return "";
  const UnitKind& enemy = UnitKinds::OrInfantry(*strongestEnemy);
  return std::string("Enemy ") + enemy.plural + " hit hardest: " + UnitKinds::OrInfantry(enemy.counter).plural +
         " beat them.";
}
