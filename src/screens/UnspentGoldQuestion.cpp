/*
 * Stands between the start button and the battle: StartOrAsk either starts the battle or opens the
 * panel, and Yes runs it again, which the `asked` flag now lets through. Withdraw clears that
 * flag, so it has to be called before the question can come up again.
 */
#include "screens/UnspentGoldQuestion.h"

#include <string>

#include "battle/BattleStateController.h"
#include "board/DeskManager.h"
#include "core/SettingsFile.h"
#include "platform/PlayerSettings.h"
#include "screens/ZoneScreen.h"

// With a budget of 100, 25 left gives 100 > 100 and no question, 26 gives 104 > 100 and one. With
// a budget of 0, which StartOrAsk passes when there is no table data, any gold left is too much.
bool UnspentGoldQuestion::LeavesTooMuch(int redGoldLeft, int budget) {
  // In 64 bits, so a board of any budget cannot overflow the product.
  return static_cast<long long>(redGoldLeft) * 4 > static_cast<long long>(budget);
}

void UnspentGoldQuestion::OnCreate() {
  ZoneScreen::Listen(btYes, this, &UnspentGoldQuestion::OnClickYes);
  ZoneScreen::Listen(btNo, this, &UnspentGoldQuestion::OnClickNo);
  ZoneScreen::Listen(btDontAskAgain, this, &UnspentGoldQuestion::OnClickDontAskAgain);
  ZoneScreen::Show(pnlUnspentGold, false);
}

void UnspentGoldQuestion::StartOrAsk() {
  const int left = deskManager->redGoldForLevel;
  const int budget = deskManager->tableData ? deskManager->tableData->redGold : 0;
  if (asked || !platform::PlayerSettings::Current().askUnspentRedGold || !LeavesTooMuch(left, budget)) {
    ZoneScreen::Show(pnlUnspentGold, false);
    battleStateController->StartBattle();
    return;
  }
  asked = true;
  txtQuestion->text = "You still have " + std::to_string(left) + " red gold. Start anyway?";
  ShowDontAskAgain();
  ZoneScreen::Show(pnlUnspentGold, true);
}

void UnspentGoldQuestion::Withdraw() {
  asked = false;
  ZoneScreen::Show(pnlUnspentGold, false);
}

void UnspentGoldQuestion::OnClickYes() { StartOrAsk(); }

// `asked` stays set, so the next press of the start button begins the battle without a question.
void UnspentGoldQuestion::OnClickNo() { ZoneScreen::Show(pnlUnspentGold, false); }

// Flips the setting either way and leaves the panel open, as Yes or No is still to be answered.
void UnspentGoldQuestion::OnClickDontAskAgain() {
  platform::PlayerSettings& settings = platform::PlayerSettings::Current();
  settings.askUnspentRedGold = !settings.askUnspentRedGold;
  SettingsFile::Save();
  ShowDontAskAgain();
}

void UnspentGoldQuestion::ShowDontAskAgain() {
  if (!btDontAskAgain) return;
  platform::GameObject* label = btDontAskAgain->GetGameObject()->Find("Label");
  if (auto* text = label ? label->GetComponent<platform::Text>() : nullptr)
    text->text = platform::PlayerSettings::Current().askUnspentRedGold ? "Don't ask again: Off" : "Don't ask again: On";
}

void UnspentGoldQuestion::VisitReferences(platform::RefVisitor& visit) {
  visit(battleStateController)(deskManager)(pnlUnspentGold)(txtQuestion)(btYes)(btNo)(btDontAskAgain);
}
