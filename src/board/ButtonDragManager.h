// Sits on a unit button: dragging from it shows a dummy unit of its kind over the board and buys the unit at the drop.
#pragma once

#include "core/UnitTypes.h"
#include "platform/Component.h"

class DummyUnitCreation;
class UnitInfoCard;

class ButtonDragManager final : public platform::Component {
 public:
  platform::Ref<DummyUnitCreation> dummyUnitCreation;
  UnitTypes unitType = UnitTypes::NONE;
  // A press that showed the unit's card buys nothing.
  platform::Ref<UnitInfoCard> unitInfoCard;

  ButtonDragManager();

  void OnDrag(const platform::PointerEvent& event) override;
  void OnDragEnd(const platform::PointerEvent& event) override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(dummyUnitCreation)(unitInfoCard); }
};
