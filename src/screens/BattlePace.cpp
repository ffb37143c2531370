/*
 * Drives the battle's speed and pause controls. The speed and the pause are kept in
 * platform::TimeControl, not here; the handlers change them there and then call ShowState, which
 * copies them to the label and the panels. Battle start and end, loss of focus and a check on each
 * update feed the same few helpers.
 */
#include "screens/BattlePace.h"

#include <iterator>
#include <string>

#include "battle/BattleStateController.h"
#include "battle/BattleStateEndSubject.h"
#include "battle/BattleStateStartSubject.h"
#include "core/GameDataController.h"
#include "platform/Scene.h"
#include "platform/TimeControl.h"
#include "screens/ZoneScreen.h"

using BattleState::Subjects::BattleStateEndSubject;
using BattleState::Subjects::BattleStateStartSubject;

void BattlePace::OnCreate() {
  ZoneScreen::Listen(btSpeed, this, &BattlePace::OnClickSpeed);
  ZoneScreen::Listen(btPause, this, &BattlePace::OnClickPause);
  ZoneScreen::Listen(btResume, this, &BattlePace::OnClickResume);
  Reset(false);
}

// Every Join here needs its matching Leave in OnDisable, with the same object and method.
void BattlePace::OnEnable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Join({this, &IBattleStart::OnBattleStart});
  BattleStateEndSubject::onEndBattle(GetScene()).Join({this, &IBattleEnd::OnBattleEnd});
  platform::AppFocus::Join(*this);
}

void BattlePace::OnDisable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Leave({this, &IBattleStart::OnBattleStart});
  BattleStateEndSubject::onEndBattle(GetScene()).Leave({this, &IBattleEnd::OnBattleEnd});
  platform::AppFocus::Leave(*this);
}

// Reset hides the panel, so this check does not fire again until another battle shows it.
void BattlePace::OnUpdate() {
  // However the battle was left (its end, a new level planned), what follows runs at the normal pace.
  if (!BattleRunning() && pnlBattlePace && pnlBattlePace->ActiveSelf()) Reset(false);
}

void BattlePace::OnBattleStart() { Reset(true); }

void BattlePace::OnBattleEnd(bool) { Reset(false); }

void BattlePace::OnFocusChanged(bool hasFocus) {
  if (hasFocus) return;  // back again, the pause panel waits for the player
  if (BattleRunning()) Pause();
  // Saved whether or not a battle is running.
  if (gameDataController) gameDataController->SaveGameData();
}

void BattlePace::OnClickSpeed() {
  platform::TimeControl& time = GetScene().System<platform::TimeControl>();
  // Stays the choice when no step matches: the loop stops before the last speed, so 4 wraps to 1,
  // as would a speed not in the list.
  int next = SPEEDS[0];
  for (std::size_t i = 0; i + 1 < std::size(SPEEDS); ++i)
    if (SPEEDS[i] == time.Speed()) next = SPEEDS[i + 1];
  time.SetSpeed(next);
  ShowState();
}

void BattlePace::OnClickPause() {
  if (BattleRunning()) Pause();
}

void BattlePace::OnClickResume() {
  GetScene().System<platform::TimeControl>().SetPaused(false);
  ShowState();
}

// Every state but PLANNING counts as running; without a controller nothing does.
bool BattlePace::BattleRunning() const {
  return battleStateController && battleStateController->battleState != BattleState::BattleStates::PLANNING;
}

void BattlePace::Pause() {
  GetScene().System<platform::TimeControl>().SetPaused(true);
  ShowState();
}

// The clock is reset before ShowState reads it, otherwise the label and the pause panel would show
// the old state.
void BattlePace::Reset(bool battleRunning) {
  GetScene().System<platform::TimeControl>().Reset();
  ZoneScreen::Show(pnlBattlePace, battleRunning);
  ShowState();
}

void BattlePace::ShowState() {
  const platform::TimeControl& time = GetScene().System<platform::TimeControl>();
  if (txtSpeed) txtSpeed->text = "\u00d7" + std::to_string(time.Speed());
  // The pause panel and the pause button are shown in turn, never together.
  ZoneScreen::Show(pnlPause, time.Paused());
  ZoneScreen::Show(btPause, !time.Paused());
}

void BattlePace::VisitReferences(platform::RefVisitor& visit) {
  visit(battleStateController)(gameDataController)(pnlBattlePace)(btSpeed)(txtSpeed)(btPause)(pnlPause)(btResume);
}
