// The one message box of the game: every refusal shows its text there for a while, then the box hides itself.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Text.h"

class WarningManager final : public platform::Component {
 public:
  static constexpr float DEFAULT_SHOW_DURATION = 1.5f;

  platform::Ref<platform::GameObject> pnlWarning;
  platform::Ref<platform::Text> warnningMsgText;

  // The two operations without arguments also answer by name, so that scene controls and scripts can call them.
  WarningManager();

  void ShowWarningMessage(std::string message, float showDuration = DEFAULT_SHOW_DURATION);
  void ShowNotEnoughGold();
  void ShowUpgradeAtMaxLevel();
  // Every call runs on its own: a later message is hidden when an earlier one's time is up.
  platform::Routine Show(std::string message, float showDuration);

  void VisitReferences(platform::RefVisitor& visit) override { visit(pnlWarning)(warnningMsgText); }
};
