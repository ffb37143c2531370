// Before a battle, asks a player who would leave more than a quarter of the level's red gold unspent whether to
// start anyway: once each planning phase, and never again once the player has said not to ask.
#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

class DeskManager;
namespace BattleState {
class BattleStateController;
}

class UnspentGoldQuestion final : public platform::Component {
 public:
  platform::Ref<BattleState::BattleStateController> battleStateController;
  platform::Ref<DeskManager> deskManager;
  platform::Ref<platform::GameObject> pnlUnspentGold;
  platform::Ref<platform::Text> txtQuestion;
  platform::Ref<platform::Button> btYes;
  platform::Ref<platform::Button> btNo;
  platform::Ref<platform::Button> btDontAskAgain;

  // More than a quarter of the budget left is worth a question.
  static bool LeavesTooMuch(int redGoldLeft, int budget);

  void OnCreate() override;
  // What Start Battle does: starts the battle at once, or shows the question instead.
  void StartOrAsk();
  // On leaving the game zone and at each new planning phase: a question still open goes, and the next start may ask
  // again.
  void Withdraw();

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  bool asked = false;

  void OnClickYes();
  void OnClickNo();
  void OnClickDontAskAgain();
  void ShowDontAskAgain();
};
