/*
 * Drives the level map from the choice of a level to the camera's arrival at the battle. Both show
 * methods fill the scroll, keep the level with its callback and have the board built at once.
 * Leaving the map takes two steps: the press hides it and starts a camera flight, and the arrival
 * handler shows the next screen. What may be played is judged from the loaded game data, so no
 * level may be before OnLoadData has run.
 */
#include "screens/OnLevel.h"

#include <string>

#include "board/DeskManager.h"
#include "core/GameDataController.h"
#include "core/GameDataLoadSubject.h"
#include "core/GameDataStatics.h"
#include "core/Tags.h"
#include "economy/OnUpgrade.h"
#include "economy/UIGold.h"
#include "economy/UpgradeManager.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "progression/DailyChallenge.h"
#include "progression/LevelManager.h"
#include "screens/OnGame.h"
#include "screens/OnGameEnd.h"
#include "screens/ZoneScreen.h"

using VoGameData::Subjects::GameDataLoadSubject;

void OnLevel::OnCreate() {
  platform::Scene& scene = GetScene();
  cameraAnimation = ZoneScreen::FindCameraAnimation(scene);
  const platform::GameObject* board = scene.FindWithTag(Tags::DESK_MANAGER);
  deskManager = board ? board->GetComponent<DeskManager>() : nullptr;
  ZoneScreen::Listen(btMenuZone, this, &OnLevel::OnClickMenuZone);
  ZoneScreen::Listen(btBlacksmithZone, this, &OnLevel::OnClickBlacksmithZone);
  ZoneScreen::Listen(btGoBatte, this, &OnLevel::OnClickGoBattle);
  ZoneScreen::Listen(btCloseScroll, this, &OnLevel::OnCloseScroll);
  ZoneScreen::Listen(btResetLevels, this, &OnLevel::OnClickResetLevels);
  ZoneScreen::Listen(btRandomLevel, this, &OnLevel::OnCreateRandomLevel);
  ZoneScreen::Show(onLevel, false);
}

void OnLevel::OnEnable() { GameDataLoadSubject::onLoadData(GetScene()).Join({this, &ILoadData::OnLoadData}); }

// Leave gets the same object and method that OnEnable gave to Join, so the two have to be changed
// together.
void OnLevel::OnDisable() {
  GameDataLoadSubject::onLoadData(GetScene()).Leave({this, &ILoadData::OnLoadData});
  // At teardown the level manager may be gone already; it places nothing before the first load either.
  if (levelManager) levelManager->SetLevelSelectionPosition();
}

// Asked again on each update, so the button appears as soon as the last level becomes the current
// one. It stays hidden while no game data is loaded.
void OnLevel::OnUpdate() { ZoneScreen::Show(btRandomLevel, StoryIsOver()); }

void OnLevel::OnLoadData(std::shared_ptr<VoGameData::GameData> gd) {
  gameData = std::move(gd);
  platform::Log::Info("GameData - Loaded Levels");
}

// Reads the level through a reference, so the callers run it before they move their pointer into
// leveldata.
void OnLevel::ShowTexts(const TableData& level) {
  txtLevelTitle->text = level.title;
  txtLevelRedGold->text = std::to_string(level.redGold);
  txtLevelBlueGold->text = std::to_string(level.blueGold);
  txtEnemyCount->text = "Enemy count: " + std::to_string(level.enemyCount);
}

void OnLevel::ShowLevelInformations(std::shared_ptr<TableData> level, DCreateDestEvent event) {
  ShowTexts(*level);
  leveldata = std::move(level);
  createEvent = std::move(event);
  ZoneScreen::Show(pnlLevelInformation, true);
  // The board is built before the level is judged playable: a locked level can be looked at, and
  // only its battle button is withheld.
  deskManager->CreateLevel(leveldata);
  const bool mayPlay = MayPlay(*leveldata);
  ZoneScreen::Show(btGoBatte, mayPlay);
  ZoneScreen::Show(txtLocked, !mayPlay);
  // The index is one less than the number the player sees: with currentLevelIndex 4 the line reads
  // "Locked until you win level 5."
  if (!mayPlay && txtLocked && levelManager)
    txtLocked->text = "Locked until you win level " + std::to_string(levelManager->currentLevelIndex + 1) + ".";
}

// Serves random levels and the daily challenge. The battle button shows without asking MayPlay
// here, but OnClickGoBattle still asks it at the press. The locked line is hidden because a story
// level opened earlier may have left it on the scroll.
void OnLevel::ShowLevelInformationsForRandom(std::shared_ptr<TableData> level, DCreateDestEvent event) {
  ShowTexts(*level);
  leveldata = std::move(level);
  createEvent = std::move(event);
  deskManager->CreateLevel(leveldata);
  ZoneScreen::Show(pnlLevelInformation, true);
  ZoneScreen::Show(btGoBatte, true);
  ZoneScreen::Show(txtLocked, false);
}

// Compares the current level's id with the last one and does not look at the completed flags.
// Without game data the answer is false.
bool OnLevel::StoryIsOver() const {
  return gameData && gameData->currentLevel->levelId == VoGameData::GameDataStatics::LAST_LEVEL_ID;
}

// The order of the tests matters. The current level passes first, although it need not be
// completed yet. Any other id in levelStates is settled by its completed flag alone, so an
// unfinished story level returns false inside the loop and never reaches the tests for daily and
// random levels below it.
bool OnLevel::MayPlay(const TableData& level) const {
  if (!gameData) return false;
  const std::string& levelId = level.levelState->levelId;
  if (levelId == gameData->currentLevel->levelId) return true;
  for (const auto& state : gameData->levelStates)
    if (state->levelId == levelId) return state->isCompleted;
  // The menu offers the daily challenge only once it is open.
  if (DailyChallenge::DayOf(levelId)) return true;
  // Not a story level: a random one, played only once the story is over.
  return StoryIsOver();
}

// The camera has to have settled on the level zone, so a press during a flight to or from the map
// opens no scroll.
bool OnLevel::AcceptsLevelPress() const {
  return onLevel && onLevel->ActiveInHierarchy() && cameraAnimation && !cameraAnimation->IsFlying() &&
         cameraAnimation->state == CameraAnimationStates::LEVEL;
}

// leveldata and createEvent stay set through the flight, since ArriveAtGame reads both on landing.
void OnLevel::OnClickGoBattle() {
  // The button is hidden for a level that may not be played; a press that still reaches it changes nothing.
  if (!leveldata || !MayPlay(*leveldata)) return;
  ZoneScreen::Show(pnlLevelInformation, false);
  ZoneScreen::Show(onLevel, false);
  cameraAnimation->GoGameZone(WhileAlive(this, &OnLevel::ArriveAtGame));
}

// Runs when the flight lands. An end panel left by the last battle is hidden and the gold is set
// for this level before the game screen shows. Each helper is skipped if this object lacks it.
void OnLevel::ArriveAtGame() {
  cameraAnimation->animator->SetEnabled(false);
  if (auto* end = GetComponent<OnGameEnd>()) end->HideGameEndPanel();
  if (auto* game = GetComponent<OnGame>()) game->OnGoNextLevel();
  if (auto* gold = GetComponent<UIGold>()) gold->OnGameZoneReach(leveldata);
  // Random levels and the daily challenge are opened with nullptr, so there may be no callback to
  // run.
  if (createEvent) createEvent();
  ZoneScreen::Show(onGame, true);
}

// Hides the scroll and nothing else: the chosen level, its callback and its board stay until
// another level is shown.
void OnLevel::OnCloseScroll() { ZoneScreen::Show(pnlLevelInformation, false); }

void OnLevel::OnClickMenuZone() {
  ZoneScreen::Show(onLevel, false);
  cameraAnimation->GoMenuZone(WhileAlive(this, &OnLevel::ArriveAtMenu));
}

void OnLevel::ArriveAtMenu() { ZoneScreen::Show(onMenu, true); }

void OnLevel::OnClickBlacksmithZone() {
  ZoneScreen::Show(onLevel, false);
  cameraAnimation->GoBlacksmithZone(WhileAlive(this, &OnLevel::ArriveAtBlacksmith));
}

void OnLevel::ArriveAtBlacksmith() {
  ZoneScreen::Show(onBlacksmith, true);
  if (const auto* upgrade = GetComponent<OnUpgrade>()) upgrade->upgradeManager->CreateUnitForUpgrade();
}

void OnLevel::OnCreateRandomLevel() {
  platform::Log::Info("random level is created.");
  ShowLevelInformationsForRandom(levelManager->CreateRandomLevel(), nullptr);
}

// The reload is requested last, after the stars are forgotten and the reset observers have been
// told.
void OnLevel::OnClickResetLevels() {
  // The won levels go, and their stars with them.
  levelManager->ForgetStars();
  gameDataController->resetSubject->NotifyObservers();
  platform::Screen::RequestSceneReload();
}

// Lists the Ref fields; leveldata, createEvent and gameData are no Refs and stay out. A Ref added
// to the class belongs here too.
void OnLevel::VisitReferences(platform::RefVisitor& visit) {
  visit(gameDataController)(levelManager)(
      cameraAnimation)(btMenuZone)(btBlacksmithZone)(onLevel)(onMenu)(onBlacksmith)(onGame)(pnlLevelInformation)(btGoBatte)(txtLocked)(btCloseScroll)(txtLevelTitle)(txtLevelRedGold)(txtLevelBlueGold)(txtEnemyCount)(btResetLevels)(btRandomLevel)(deskManager);
}
