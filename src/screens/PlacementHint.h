// The first time a player stands in the game zone, tells what to do there; once a unit stands on the board the hint
// goes for good. Ghosts on the board show what to do already: the hint gives way to them and the button that buys
// them.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

class GhostArmy;

class PlacementHint final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> pnlPlacementHint;
  platform::Ref<platform::GameObject> allyUnits;
  platform::Ref<GhostArmy> ghostArmy;

  void OnCreate() override;
  void OnLateUpdate() override;
  // Shown at each arrival in the game zone until the hint is done with.
  void OnPlanningStart();
  void OnBattleStart();

  void VisitReferences(platform::RefVisitor& visit) override { visit(pnlPlacementHint)(allyUnits)(ghostArmy); }
};
