/*
 * Fills the price texts from the unit kinds and toggles one panel object: off through the scene's
 * battle-start subject, joined while the component is enabled, on through the next-level event.
 */
#include "board/UnitSelection.h"

#include <string>

#include "battle/BattleStateStartSubject.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"

using BattleState::Subjects::BattleStateStartSubject;

UnitSelection::UnitSelection() { AnswerEvent("OnGoNextLevel", &UnitSelection::OnGoNextLevel); }

void UnitSelection::OnCreate() {
  // kind.slot picks the text, so kSelectionPriceTexts must keep the slot order of kUnitKinds; a
  // swapped entry would print one kind's price on another's button.
  for (const UnitKind& kind : kUnitKinds) (this->*kSelectionPriceTexts[kind.slot])->text = std::to_string(kind.price);
}

void UnitSelection::OnEnable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Join({this, &IBattleStart::OnBattleStart});
}

void UnitSelection::OnDisable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Leave({this, &IBattleStart::OnBattleStart});
}

void UnitSelection::OnBattleStart() { pnlUnitSelection->SetActive(false); }

void UnitSelection::OnGoNextLevel() { pnlUnitSelection->SetActive(true); }

void UnitSelection::ShowUnitSelectionPanel(UnitTile& tile) {
  selectedTile = tile;
  pnlUnitSelection->SetActive(true);
}

void UnitSelection::VisitReferences(platform::RefVisitor& visit) {
  visit(deskManager)(pnlUnitSelection)(btClose)(btInfantary)(btArcher)(btCavalry)(btPikeman);
  visit(txtInfantary)(txtArcher)(txtCavalry)(txtPikeman)(selectedTile);
}
