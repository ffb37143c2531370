// The first time a player stands in the game zone, tells what to do there; once a unit stands on the board the hint
// goes for good.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

class PlacementHint final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> pnlPlacementHint;
  platform::Ref<platform::GameObject> allyUnits;

  void OnCreate() override;
  void OnLateUpdate() override;
  // Shown at each arrival in the game zone until the hint is done with.
  void OnPlanningStart();
  void OnBattleStart();

  void VisitReferences(platform::RefVisitor& visit) override { visit(pnlPlacementHint)(allyUnits); }
};
