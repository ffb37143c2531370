// The unit purchase panel: the four unit buttons with their prices, shown for each planning phase and hidden when
// the battle starts.
#pragma once

#include "battle/IBattleStart.h"
#include "board/IGoNextLevel.h"
#include "core/UnitKinds.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

class DeskManager;
class UnitTile;

class UnitSelection final : public platform::Component,
                            public BattleState::Interfaces::IBattleStart,
                            public IGoNextLevel {
 public:
  platform::Ref<DeskManager> deskManager;
  platform::Ref<platform::GameObject> pnlUnitSelection;
  // No code listens to the buttons; the units are dragged from them.
  platform::Ref<platform::Button> btClose, btInfantary, btArcher, btCavalry, btPikeman;
  platform::Ref<platform::Text> txtInfantary, txtArcher, txtCavalry, txtPikeman;
  platform::Ref<UnitTile> selectedTile;

  // OnGoNextLevel also answers by name, for scripts and scene controls.
  UnitSelection();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBattleStart() override;
  void OnGoNextLevel() override;
  // Kept as named; nothing in the game calls it yet.
  void ShowUnitSelectionPanel(UnitTile& tile);

  void VisitReferences(platform::RefVisitor& visit) override;
};

// The button and the price text of each kind.
inline constexpr PerKind<platform::Ref<platform::Button> UnitSelection::*> kSelectionButtons = {
    &UnitSelection::btArcher, &UnitSelection::btInfantary, &UnitSelection::btPikeman, &UnitSelection::btCavalry};
inline constexpr PerKind<platform::Ref<platform::Text> UnitSelection::*> kSelectionPriceTexts = {
    &UnitSelection::txtArcher, &UnitSelection::txtInfantary, &UnitSelection::txtPikeman, &UnitSelection::txtCavalry};
