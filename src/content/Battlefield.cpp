/*
 * Builds the interface first, because the board takes its gold display and warning manager from
 * it.
 */
#include "content/Battlefield.h"

namespace content {

BattlefieldParts Battlefield::Build(platform::Scene& scene, const std::vector<UnitStatistics>& statistics) {
  BattlefieldParts parts;
  parts.interface = InterfaceLayout::Build(scene);
  parts.board = BoardLayout::Build(scene, parts.interface, statistics);
  return parts;
}

}  // namespace content
