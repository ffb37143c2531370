/*
 * Turns the end of a battle into its panel, its reward and the story's progress, and carries the
 * player on from there. OnBattleEnd leads to ShowDefeat or ShowVictory; a victory counts the
 * survivors, records the stars and sets rewardDue, and only then may AdvanceProgress complete the
 * level. The reward is paid when Collect is pressed, not when the battle ends. The buttons then
 * plan a level again, replay the battle, share it or leave for the blacksmith. The loaded game
 * data must have arrived through OnLoadData before a battle ends.
 */
#include "screens/OnGameEnd.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/BattleStateEndSubject.h"
#include "battle/BattleStateStartSubject.h"
#include "battle/DamageTally.h"
#include "battle/UnitManager.h"
#include "board/BattleReplay.h"
#include "board/DeskManager.h"
#include "board/UnitSelection.h"
#include "core/BlueGoldSum.h"
#include "core/GameDataController.h"
#include "core/GameDataLoadSubject.h"
#include "core/GameDataStatics.h"
#include "core/StarBook.h"
#include "core/Tags.h"
#include "core/UnitKinds.h"
#include "economy/EffectManageer.h"
#include "economy/OnUpgrade.h"
#include "economy/UIGold.h"
#include "economy/UpgradeManager.h"
#include "economy/WarningManager.h"
#include "platform/Log.h"
#include "platform/ShareSheet.h"
#include "progression/DailyChallenge.h"
#include "progression/LevelManager.h"
#include "progression/ShareCode.h"
#include "screens/DefeatCause.h"
#include "screens/OnBlacksmith.h"
#include "screens/OnGame.h"
#include "screens/ZoneScreen.h"

using BattleState::Subjects::BattleStateEndSubject;
using BattleState::Subjects::BattleStateStartSubject;
using VoGameData::GameDataStatics;
using VoGameData::Subjects::GameDataLoadSubject;

namespace {

// Gives null both when no object carries the tag and when the object lacks the component.
template <class T>
T* Tagged(const platform::Scene& scene, const char* tag) {
  const platform::GameObject* object = scene.FindWithTag(tag);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void OnGameEnd::OnCreate() {
  platform::Scene& scene = GetScene();
  allyUnitsParent = scene.FindWithTag(Tags::ALLY_UNITS);
  // The level manager and the daily challenge are two components of the same tagged object.
  levelManager = Tagged<LevelManager>(scene, Tags::LEVEL_MANAGER);
  dailyChallenge = Tagged<DailyChallenge>(scene, Tags::LEVEL_MANAGER);
  cameraAnimation = ZoneScreen::FindCameraAnimation(scene);
  // The board's manager is borrowed from unitSelection. The methods below use it untested, so a
  // scene needs unitSelection set before a battle can end.
  deskManager = unitSelection ? unitSelection->deskManager : nullptr;
  onGame = GetComponent<OnGame>();
  ZoneScreen::Listen(btNextLevel, this, &OnGameEnd::OnClickNextLevel);
  ZoneScreen::Listen(btCollect, this, &OnGameEnd::OnClickCollect);
  ZoneScreen::Listen(btNewRandomLevel, this, &OnGameEnd::OnClickNewRandomLevel);
  ZoneScreen::Listen(btGoBlacksmith, this, &OnGameEnd::OnClickBlacksmith);
  ZoneScreen::Listen(btRetry, this, &OnGameEnd::OnClickRetry);
  ZoneScreen::Listen(btWatchAgain, this, &OnGameEnd::OnClickWatchAgain);
  ZoneScreen::Listen(btShare, this, &OnGameEnd::OnClickShare);
  ZoneScreen::Listen(btDefeatShare, this, &OnGameEnd::OnClickShare);
}

void OnGameEnd::OnStart() {
  ZoneScreen::Show(pnlGameEnd, false);
  ZoneScreen::Show(pnlVictory, false);
  ZoneScreen::Show(pnlDefeat, false);
}

void OnGameEnd::OnEnable() {
  GameDataLoadSubject::onLoadData(GetScene()).Join({this, &ILoadData::OnLoadData});
  BattleStateEndSubject::onEndBattle(GetScene()).Join({this, &IBattleEnd::OnBattleEnd});
  BattleStateStartSubject::onStartBattle(GetScene()).Join({this, &IBattleStart::OnBattleStart});
}

void OnGameEnd::OnDisable() {
  GameDataLoadSubject::onLoadData(GetScene()).Leave({this, &ILoadData::OnLoadData});
  BattleStateEndSubject::onEndBattle(GetScene()).Leave({this, &IBattleEnd::OnBattleEnd});
  BattleStateStartSubject::onStartBattle(GetScene()).Leave({this, &IBattleStart::OnBattleStart});
}

void OnGameEnd::OnUpdate() {
  // The random map waits until the end panel is closed, so the map does not change behind the
  // victory that finished the story.
  if (!randomMapPending || (pnlGameEnd && pnlGameEnd->ActiveInHierarchy())) return;
  // Watching the last story level's battle again is not leaving its victory.
  if (battleReplay && battleReplay->Playing()) return;
  randomMapPending = false;
  levelManager->ShowRandomMap();
}

void OnGameEnd::OnLoadData(std::shared_ptr<VoGameData::GameData> gd) { gameData = std::move(gd); }

// The end of the story is a mark in the progress itself: AdvanceProgress puts a record with this
// identifier in place of the current level.
bool OnGameEnd::StoryIsOver() const { return gameData->currentLevel->levelId == GameDataStatics::LAST_LEVEL_ID; }

int OnGameEnd::BoardLevelIndex() const {
  const auto& tables = levelManager->tables;
  // The match is by identity, not by level identifier: a separate table with the same contents
  // gives -1, as does a random level.
  for (std::size_t i = 0; i < tables.size(); ++i)
    if (tables[i] == deskManager->tableData) return static_cast<int>(i);
  return -1;
}

bool OnGameEnd::IsSharedFight() const { return ShareCode::IsShared(*deskManager->tableData); }

// Taken before the fighting, this is the whole against which RecordVictory weighs the health left
// at the end.
void OnGameEnd::OnBattleStart() { startingHealth = ArmyHealth(); }

int OnGameEnd::ArmyHealth() const {
  // The sum is wide and then capped: two units of 2,000,000,000 health add up to 4,000,000,000,
  // which is returned as 2,147,483,647. Dead units are passed over, and a health below zero counts
  // as zero.
  long long total = 0;
  for (const auto& child : allyUnitsParent->Children()) {
    const auto* unit = child->GetComponent<UnitManager>();
    if (unit && !unit->isDeath) total += std::max(unit->health, 0);
  }
  return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

// Returns whether the victory pays. It reads the army's health off the board, so it must run while
// the survivors still stand there.
bool OnGameEnd::RecordVictory() {
  const int earned = StarBook::Earned(ArmyHealth(), startingHealth);
  txtStars->text = StarBook::Signs(earned);
  // A friend's fight is not the player's own: its stars are shown to compare, never kept, and it pays nothing.
  if (IsSharedFight()) {
    txtBestStars->text = "Shared fight";
    return false;
  }
  const std::string& levelId = deskManager->tableData->levelState->levelId;
  int best = earned;
  bool pays = true;
  if (DailyChallenge::DayOf(levelId)) {
    // The challenge keeps its own stars: the star book forgets a level that is no story level once another comes.
    const ChallengeBook::Outcome outcome = dailyChallenge->RecordVictory(levelId, earned);
    best = outcome.bestStars;
    pays = outcome.firstWin;
  } else {
    best = levelManager->RecordStars(levelId, earned);
    // The answer must come before AdvanceProgress marks the level, or a first victory would look
    // like a repeated one and pay nothing. A random level is never won before in this sense, so it
    // pays each time.
    pays = !StoryLevelWonBefore();
  }
  txtBestStars->text = "Best " + StarBook::Signs(best);
  return pays;
}

bool OnGameEnd::StoryLevelWonBefore() const {
  // Also when it is fought again after the story is over.
  const int index = BoardLevelIndex();
  if (index < 0) return false;
  const std::string& levelId = levelManager->tables[static_cast<std::size_t>(index)]->levelState->levelId;
  // The answer is read from the saved states, matched by identifier. A level without a saved state
  // counts as not yet won.
  for (const auto& state : gameData->levelStates)
    if (state->levelId == levelId) return state->isCompleted;
  return false;
}

void OnGameEnd::OnBattleEnd(bool isVictory) {
  // The end of a replay only brings the panel back. The texts, the reward and lastBattleWon stay
  // as the real battle left them, so watching again neither pays nor advances the story.
  if (battleReplay && battleReplay->Playing()) {
    battleReplay->Finish();
    ZoneScreen::Show(pnlGameEnd, true);
    return;
  }
  lastBattleWon = isVictory;
  if (!isVictory) {
    ShowDefeat();
    return;
  }
  // This comes before any progress is made, since the reward depends on whether the level was
  // already complete.
  ShowVictory();
  if (StoryIsOver() || IsSharedFight()) return;
  const int index = BoardLevelIndex();
  if (index < 0) return;
  // Only the current level can be won for the first time: a level that is neither complete nor current is never
  // marked, so one victory completes exactly one level.
  const LevelState& state = *levelManager->tables[static_cast<std::size_t>(index)]->levelState;
  if (state.isCompleted || state.levelId != gameData->currentLevel->levelId) return;
  AdvanceProgress(index);
}

// Expects the index of the current story level. Completion is written both to the level's table
// and to its saved state, since the checks in OnBattleEnd read the first and StoryLevelWonBefore
// reads the second.
void OnGameEnd::AdvanceProgress(int boardLevelIndex) {
  const auto& tables = levelManager->tables;
  tables[static_cast<std::size_t>(boardLevelIndex)]->levelState->isCompleted = true;
  const std::size_t next = static_cast<std::size_t>(boardLevelIndex) + 1;
  for (const auto& state : gameData->levelStates) {
    if (state->levelId != gameData->currentLevel->levelId) continue;
    state->isCompleted = true;
    levelManager->SetLevelCompleteState(state);
    break;
  }
  // With 20 tables, winning index 18 makes index 19 the current level; winning index 19 gives 20,
  // which is past the end, and the story is over.
  if (next < tables.size()) {
    gameData->currentLevel = tables[next]->levelState;
    levelManager->SetLevelSelectionPosition();
  } else {
    platform::Log::Info("last level end");
    // A record of its own: the won level's saved state keeps its identifier.
    gameData->currentLevel = std::make_shared<LevelState>();
    gameData->currentLevel->levelId = GameDataStatics::LAST_LEVEL_ID;
    randomMapPending = true;
    // ShowVictory chose the buttons while the story still ran. They are chosen again now that
    // StoryIsOver answers differently.
    ShowFollowUps();
  }
  // Observers are told once, after the completed level and the new current level are both in
  // place, so a save cannot catch one without the other.
  gameDataController->saveSubject->NotifyObservers();
}

void OnGameEnd::ShowFollowUps() {
  const int index = BoardLevelIndex();
  const bool storyOver = StoryIsOver();
  // With 20 tables, index 18 has a next level and index 19 has none. A level outside the story has
  // index -1 and none either.
  const bool hasNext = !storyOver && index >= 0 && index + 1 < static_cast<int>(levelManager->tables.size());
  const bool shared = IsSharedFight();
  ZoneScreen::Show(btNextLevel, hasNext && !shared);
  // Today's challenge leads to no random level before the story is over.
  const bool challenge = DailyChallenge::DayOf(deskManager->tableData->levelState->levelId).has_value();
  // A random level fought during the story leads to another one, a story level does not. After the
  // story each fight but a shared one does, the challenge included.
  ZoneScreen::Show(btNewRandomLevel, (storyOver || (index < 0 && !challenge)) && !shared);
}

void OnGameEnd::ShowVictory() {
  // Both lists are indexed by a kind's slot, so their order must follow the slots: archer,
  // infantry, pikeman, cavalry.
  constexpr PerKind<platform::Ref<platform::Text> OnGameEnd::*> kAliveTexts = {
      &OnGameEnd::txtAliveArcher, &OnGameEnd::txtAliveInfantry, &OnGameEnd::txtAlivePikeman,
      &OnGameEnd::txtAliveCavalry};
  constexpr PerKind<platform::Ref<platform::Text> OnGameEnd::*> kBlueGoldTexts = {
      &OnGameEnd::txtArcherBlueGold, &OnGameEnd::txtInfantryBlueGold, &OnGameEnd::txtPikemanBlueGold,
      &OnGameEnd::txtCavalryBlueGold};
  PerKind<int> alive{};
  for (const auto& child : allyUnitsParent->Children()) {
    const auto* unit = child->GetComponent<UnitManager>();
    if (!unit) continue;
    // A unit whose type is not among the known kinds is not counted and earns nothing.
    if (const UnitKind* kind = UnitKinds::Find(unit->unitType)) ++alive[kind->slot];
  }
  const TableData& level = *deskManager->tableData;
  int survivorsBlueGold = 0;
  for (const UnitKind& kind : kUnitKinds) {
    (this->*kAliveTexts[kind.slot])->text = std::to_string(alive[kind.slot]);
    (this->*kBlueGoldTexts[kind.slot])->text = std::to_string(kind.blueGold * alive[kind.slot]);
    // Three survivors of a kind worth 5 add 15; on a level worth 100 the total is then 115.
    survivorsBlueGold += kind.blueGold * alive[kind.slot];
  }
  txtLevelBlueGold->text = std::to_string(level.blueGold);
  txtTitle->text = "Victory";
  txtLevelTitle->text = level.title;
  totalBlueGold = survivorsBlueGold + level.blueGold;
  const bool pays = RecordVictory();
  // The panel still lists the amounts of a victory that does not pay, but nothing is due and
  // Collect stays hidden.
  rewardDue = pays ? totalBlueGold : 0;

  ZoneScreen::Show(btCollect, pays);
  ShowFollowUps();
  ZoneScreen::Show(pnlDefeat, false);
  ZoneScreen::Show(pnlVictory, true);
  ZoneScreen::Show(pnlGameEnd, true);
}

void OnGameEnd::ShowDefeat() {
  txtTitle->text = "Defeat";
  // Clears a reward left uncollected from an earlier victory, so it cannot be paid after a defeat.
  rewardDue = 0;
  txtLevelTitle->text = deskManager->tableData->title;
  if (txtBeatenBy) txtBeatenBy->text = DefeatCause::Line(DamageTally::Of(GetScene()).Strongest());
  // Whatever panel the scene puts them on, a defeat offers neither a reward nor the next level.
  ZoneScreen::Show(btCollect, false);
  ZoneScreen::Show(btNextLevel, false);
  ZoneScreen::Show(btNewRandomLevel, false);
  ZoneScreen::Show(pnlDefeat, true);
  ZoneScreen::Show(pnlVictory, false);
  ZoneScreen::Show(pnlGameEnd, true);
}

void OnGameEnd::OnClickCollect() {
  ZoneScreen::Show(btCollect, false);
  CollectReward();
}

void OnGameEnd::CollectReward() {
  const int paid = rewardDue;
  // The debt is cleared before it is paid, so a second call finds zero and returns without paying,
  // showing the effect or saving.
  rewardDue = 0;
  if (paid <= 0) return;
  if (auto* effect = GetComponent<EffectManageer>()) effect->ShowCollectEffect(paid);
  gameData->blueGold = BlueGoldSum::Add(gameData->blueGold, paid);
  gameDataController->saveSubject->NotifyObservers();
}

// Takes its own share of the level, because Retry passes the one the board holds, and it must
// outlive the clearing. The old board is cleared and the controls are reset before the new level
// is laid out; the panel goes last.
void OnGameEnd::PlanAgain(std::shared_ptr<TableData> level) {
  deskManager->ClearUnitsFromEditor();
  deskManager->ClearTilesFromEditor();
  onGame->OnGoNextLevel();
  unitSelection->OnGoNextLevel();
  deskManager->CreateLevel(std::move(level));
  ZoneScreen::Show(pnlGameEnd, false);
}

void OnGameEnd::OnClickNextLevel() {
  if (StoryIsOver()) return;
  const int index = BoardLevelIndex();
  // Only a story level has a next one; the button is hidden otherwise.
  if (index < 0 || index + 1 >= static_cast<int>(levelManager->tables.size())) return;
  PlanAgain(levelManager->tables[static_cast<std::size_t>(index) + 1]);
}

void OnGameEnd::OnClickRetry() { PlanAgain(deskManager->tableData); }

void OnGameEnd::OnClickWatchAgain() {
  if (!battleReplay || !battleReplay->HasBattle()) return;
  // The free camera of a battle, from the framed view, without the planning's controls.
  onGame->OnGoNextLevel();
  // OnGoNextLevel has just shown both of these for planning, so they can only be hidden after it.
  ZoneScreen::Show(onGame->btStartBattle, false);
  ZoneScreen::Show(onGame->pnlUnitSelection, false);
  ZoneScreen::Show(pnlGameEnd, false);
  battleReplay->Play();
}

void OnGameEnd::OnClickNewRandomLevel() {
  deskManager->CreateLevel(levelManager->CreateRandomLevel());
  HideGameEndPanel();
  onGame->OnGoNextLevel();
}

void OnGameEnd::OnClickBlacksmith() {
  cameraAnimation->animator->SetEnabled(true);
  ZoneScreen::Show(pnlGameEnd, false);
  ZoneScreen::Show(onGame->onGame, false);
  // Outside the game zone the camera controls rest at their defaults and the red gold is not shown.
  onGame->RestoreCameraControls();
  if (auto* gold = GetComponent<UIGold>()) gold->OnLevelZoneReach();
  // The battlefield stays in place during the flight; ArriveAtBlacksmith clears it once the camera
  // is there.
  cameraAnimation->GoBlacksmithZone(WhileAlive(this, &OnGameEnd::ArriveAtBlacksmith));
}

void OnGameEnd::ArriveAtBlacksmith() {
  deskManager->ClearUnitsFromEditor();
  deskManager->ClearTilesFromEditor();
  // The unit on display is made only after the board's units are cleared.
  if (const auto* upgrade = GetComponent<OnUpgrade>()) upgrade->upgradeManager->CreateUnitForUpgrade();
  if (const auto* blacksmith = GetComponent<OnBlacksmith>()) ZoneScreen::Show(blacksmith->onBlacksmith, true);
}

std::string OnGameEnd::ShareCodeOfBattle() const {
  const ShareCode codes(levelManager->tables, *levelManager);
  // The army goes into the code only after a victory. After a defeat, or with no recorded battle,
  // the list is empty and the code carries the level alone.
  const bool withArmy = lastBattleWon && battleReplay && battleReplay->HasBattle();
  return codes.Write(*deskManager->tableData, withArmy ? battleReplay->Army() : std::vector<ArmyUnit>{});
}

void OnGameEnd::OnClickShare() {
  std::string line;
  // Either way the player gets a line to read: the share sheet's answer, or the reason why this
  // fight has no code. Only ShareCodeError is caught here.
  try {
    line = platform::ShareSheet::Send(ShareCodeOfBattle());
  } catch (const ShareCodeError& error) {
    line = std::string("No code for this fight: ") + error.what();
  }
  platform::Log::Info("Share: " + line);
  shareLine->ShowWarningMessage(line, SHARE_LINE_SECONDS);
}

void OnGameEnd::HideGameEndPanel() { ZoneScreen::Show(pnlGameEnd, false); }

void OnGameEnd::VisitReferences(platform::RefVisitor& visit) {
  visit(gameDataController)(cameraAnimation)(
      unitSelection)(pnlGameEnd)(pnlVictory)(pnlDefeat)(txtBeatenBy)(txtTitle)(txtLevelTitle);
  visit(txtAliveInfantry)(txtAlivePikeman)(txtAliveArcher)(txtAliveCavalry);
  visit(txtInfantryBlueGold)(txtPikemanBlueGold)(
      txtArcherBlueGold)(txtCavalryBlueGold)(txtLevelBlueGold)(txtStars)(txtBestStars);
  visit(btNextLevel)(btCollect)(
      btNewRandomLevel)(btGoBlacksmith)(btRetry)(btWatchAgain)(btShare)(btDefeatShare)(shareLine)(allyUnitsParent)(levelManager)(dailyChallenge)(deskManager)(onGame)(battleReplay);
}
