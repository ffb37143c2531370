/*
 * Counts defeats in a row per level and, from DEFEATS_BEFORE_HINT on, has `hintArmies` seek an
 * army for that level. OnUpdate polls whether one is found and shows or hides the hint buttons of
 * the level scroll and the defeat panel, moving the neighbouring button to match. Taking a hint
 * goes through the screen's own click handler for the battle or the retry and then shows the army
 * as ghosts. A victory clears the count and with it the offer.
 */
#include "screens/HintOffer.h"

#include "battle/BattleStateEndSubject.h"
#include "battle/BattleStateStartSubject.h"
#include "board/BattleReplay.h"
#include "board/DeskManager.h"
#include "board/GhostArmy.h"
#include "progression/LevelManager.h"
#include "screens/OnGameEnd.h"
#include "screens/OnLevel.h"
#include "screens/ZoneScreen.h"

using BattleState::Subjects::BattleStateEndSubject;
using BattleState::Subjects::BattleStateStartSubject;

HintOffer::HintOffer() { AnswerEvent("TakeHint", &HintOffer::TakeHint); }

void HintOffer::OnCreate() {
  ZoneScreen::Listen(btLevelHint, this, &HintOffer::OnClickLevelHint);
  ZoneScreen::Listen(btDefeatHint, this, &HintOffer::OnClickDefeatHint);
  // Both start hidden; OnUpdate moves the neighbouring buttons only when a hint's visibility
  // flips.
  ZoneScreen::Show(btLevelHint, false);
  ZoneScreen::Show(btDefeatHint, false);
}

void HintOffer::OnEnable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Join({this, &IBattleStart::OnBattleStart});
  BattleStateEndSubject::onEndBattle(GetScene()).Join({this, &IBattleEnd::OnBattleEnd});
}

void HintOffer::OnDisable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Leave({this, &IBattleStart::OnBattleStart});
  BattleStateEndSubject::onEndBattle(GetScene()).Leave({this, &IBattleEnd::OnBattleEnd});
}

void HintOffer::OnUpdate() {
  const bool onScroll = Offered(ScrollLevel()).has_value();
  if (btLevelHint && btLevelHint->GetGameObject()->ActiveSelf() != onScroll) {
    ZoneScreen::Show(btLevelHint, onScroll);
    PlaceBattleButton(onScroll);
  }
  const bool defeatShown = onGameEnd && onGameEnd->pnlDefeat && onGameEnd->pnlDefeat->ActiveInHierarchy();
  const bool onDefeat = defeatShown && deskManager && Offered(deskManager->tableData.get()).has_value();
  if (btDefeatHint && btDefeatHint->GetGameObject()->ActiveSelf() != onDefeat) {
    ZoneScreen::Show(btDefeatHint, onDefeat);
    PlaceDefeatShare(onDefeat);
  }
}

// Kept from the start of the battle for OnBattleEnd, where a watched replay counts neither as a
// defeat nor as a victory.
void HintOffer::OnBattleStart() { watchingReplay = battleReplay && battleReplay->StartingReplay(); }

void HintOffer::OnBattleEnd(bool isVictory) {
  if (watchingReplay || !deskManager || !deskManager->tableData) return;
  const TableData& level = *deskManager->tableData;
  const std::string& levelId = level.levelState->levelId;
  if (isVictory) {
    defeatsInARow.erase(levelId);
    return;
  }
  // A level not yet in the map starts from 0, so its first defeat counts 1. The increment stands
  // first in the condition, so defeats are counted even while nothing can seek; past the threshold
  // each further defeat seeks again.
  if (++defeatsInARow[levelId] < DEFEATS_BEFORE_HINT || !hintArmies || !onGameEnd || !onGameEnd->gameData) return;
  hintArmies->Seek(level, StoryIndex(level), *onGameEnd->gameData);
}

int HintOffer::DefeatsInARow(const std::string& levelId) const {
  // Unlike operator[], find adds no entry for a level without defeats.
  const auto found = defeatsInARow.find(levelId);
  return found == defeatsInARow.end() ? 0 : found->second;
}

void HintOffer::OnClickLevelHint() {
  // Taken before the click handler runs, since ScrollLevel gives nothing once the scroll is
  // closed.
  const std::optional<std::vector<ArmyUnit>> army = Offered(ScrollLevel());
  if (!army) return;
  // The scroll has built the level's board already; the ghosts stand on it as the camera flies there.
  onLevel->OnClickGoBattle();
  ghostArmy->Show(*army);
}

void HintOffer::OnClickDefeatHint() {
  if (!onGameEnd || !onGameEnd->pnlDefeat || !onGameEnd->pnlDefeat->ActiveInHierarchy() || !deskManager) return;
  const std::optional<std::vector<ArmyUnit>> army = Offered(deskManager->tableData.get());
  if (!army) return;
  onGameEnd->OnClickRetry();
  ghostArmy->Show(*army);
}

void HintOffer::TakeHint() {
  // With both buttons showing, the defeat panel's hint wins.
  if (btDefeatHint && btDefeatHint->GetGameObject()->ActiveInHierarchy())
    OnClickDefeatHint();
  else if (btLevelHint && btLevelHint->GetGameObject()->ActiveInHierarchy())
    OnClickLevelHint();
}

int HintOffer::StoryIndex(const TableData& level) const {
  if (!levelManager) return -1;
  const auto& tables = levelManager->tables;
  // Matches by address, not by id: the third table gives 2, an equal copy of it -1.
  for (std::size_t i = 0; i < tables.size(); ++i)
    if (tables[i].get() == &level) return static_cast<int>(i);
  return -1;
}

std::optional<std::vector<ArmyUnit>> HintOffer::Offered(const TableData* level) const {
  // The count is checked on each query, so a victory withdraws even an army already found.
  if (!level || !hintArmies || DefeatsInARow(level->levelState->levelId) < DEFEATS_BEFORE_HINT) return std::nullopt;
  return hintArmies->Found(*level);
}

const TableData* HintOffer::ScrollLevel() const {
  if (!onLevel || !onLevel->pnlLevelInformation || !onLevel->pnlLevelInformation->ActiveInHierarchy()) return nullptr;
  const TableData* level = onLevel->leveldata.get();
  // A level the player may not play gets no offer, whatever its defeats.
  return level && onLevel->MayPlay(*level) ? level : nullptr;
}

void HintOffer::PlaceBattleButton(bool besideHint) {
  if (!onLevel || !onLevel->btGoBatte) return;
  auto* rect = onLevel->btGoBatte->GetGameObject()->GetComponent<platform::RectTransform>();
  if (!rect) return;
  rect->Place(besideHint ? battleBesideHint : battleAlone);
}

void HintOffer::PlaceDefeatShare(bool besideHint) {
  if (!onGameEnd || !onGameEnd->btDefeatShare || !btDefeatHint) return;
  auto* share = onGameEnd->btDefeatShare->GetGameObject()->GetComponent<platform::RectTransform>();
  const auto* hint = btDefeatHint->GetGameObject()->GetComponent<platform::RectTransform>();
  if (!share || !hint) return;
  // Beside the Hint, its mirror image, so the pair stays apart however the left-handed layout has turned them.
  share->Place(besideHint ? hint->Own().MirroredX() : shareAlone);
}

void HintOffer::VisitReferences(platform::RefVisitor& visit) {
  visit(deskManager)(levelManager)(ghostArmy)(battleReplay)(onLevel)(onGameEnd)(btLevelHint)(btDefeatHint);
}
