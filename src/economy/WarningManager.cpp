/*
 * Starts a routine for each message that sets the text, opens the box and closes it after the
 * wait, so callers carry on at once.
 */
#include "economy/WarningManager.h"

WarningManager::WarningManager() {
  AnswerEvent("ShowNotEnoughGold", &WarningManager::ShowNotEnoughGold);
  AnswerEvent("ShowUpgradeAtMaxLevel", &WarningManager::ShowUpgradeAtMaxLevel);
}

void WarningManager::ShowWarningMessage(std::string message, float showDuration) {
  StartRoutine(Show(std::move(message), showDuration));
}

void WarningManager::ShowNotEnoughGold() { ShowWarningMessage("Not enough Blue Gold", DEFAULT_SHOW_DURATION); }

void WarningManager::ShowUpgradeAtMaxLevel() { ShowWarningMessage("Upgrade at max level", DEFAULT_SHOW_DURATION); }

// The message is taken by value, so the routine owns its text however long the caller's string
// lives.
platform::Routine WarningManager::Show(std::string message, float showDuration) {
  warnningMsgText->text = message;
  pnlWarning->SetActive(true);
  co_await platform::WaitSeconds{showDuration};
  pnlWarning->SetActive(false);
}
