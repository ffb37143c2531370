/*
 * Joins the scene's battle start and end events while enabled and lets them open and close the
 * bar, which begins hidden.
 */
#include "screens/SelectionBarObserver.h"

#include "battle/BattleStateEndSubject.h"
#include "battle/BattleStateStartSubject.h"
#include "screens/ZoneScreen.h"

using BattleState::Subjects::BattleStateEndSubject;
using BattleState::Subjects::BattleStateStartSubject;

void SelectionBarObserver::OnCreate() { ZoneScreen::Show(pnlSelectionBar, false); }

void SelectionBarObserver::OnEnable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Join({this, &IBattleStart::OnBattleStart});
  BattleStateEndSubject::onEndBattle(GetScene()).Join({this, &IBattleEnd::OnBattleEnd});
}

// Names the same object and method pairs as OnEnable, so that no battle event reaches a disabled
// observer.
void SelectionBarObserver::OnDisable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Leave({this, &IBattleStart::OnBattleStart});
  BattleStateEndSubject::onEndBattle(GetScene()).Leave({this, &IBattleEnd::OnBattleEnd});
}

void SelectionBarObserver::OnBattleStart() {
  // The size is one past the last index, so it matches no button and each one takes the unchosen
  // colour.
  Choose(choices.size());
  ZoneScreen::Show(pnlSelectionBar, true);
}

void SelectionBarObserver::Choose(std::size_t index) {
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i]) choices[i]->color = i == index ? chosenColour : choiceColour;
}

void SelectionBarObserver::OnBattleEnd(bool) { ZoneScreen::Show(pnlSelectionBar, false); }
