#include "board/UnitSelection.h"

#include <string>

#include "battle/BattleStateStartSubject.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "core/Prices.h"

using BattleState::Subjects::BattleStateStartSubject;

UnitSelection::UnitSelection() { AnswerEvent("OnGoNextLevel", &UnitSelection::OnGoNextLevel); }

void UnitSelection::OnCreate() {
  txtInfantary->text = std::to_string(Prices::infantryPrice);
  txtArcher->text = std::to_string(Prices::archerPrice);
  txtPikeman->text = std::to_string(Prices::pikemanPrice);
  txtCavalry->text = std::to_string(Prices::cavalryPrice);
}

void UnitSelection::OnEnable() { BattleStateStartSubject::onStartBattle.Join({this, &IBattleStart::OnBattleStart}); }

void UnitSelection::OnDisable() { BattleStateStartSubject::onStartBattle.Leave({this, &IBattleStart::OnBattleStart}); }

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
