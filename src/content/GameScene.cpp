#include "content/GameScene.h"

#include "board/BattleReplay.h"
#include "board/DeskManager.h"
#include "board/GhostArmy.h"
#include "board/LastArmyManager.h"
#include "board/UnitSelection.h"
#include "content/BattleScreens.h"
#include "content/CameraFlights.h"
#include "content/CameraFraming.h"
#include "content/GhostArmyLayout.h"
#include "content/HintLayout.h"
#include "content/InterfaceSounds.h"
#include "content/LastArmyLayout.h"
#include "content/LevelScreen.h"
#include "content/MenuScreens.h"
#include "content/SettingsScreen.h"
#include "content/UnitInfoLayout.h"
#include "content/Widgets.h"
#include "content/ZonePlacements.h"
#include "core/GameDataController.h"
#include "core/GameDataLoadSubject.h"
#include "core/GameDataResetSubject.h"
#include "core/GameDataSaveSubject.h"
#include "core/GameLayers.h"
#include "core/SettingsFile.h"
#include "core/Tags.h"
#include "economy/UIGold.h"
#include "economy/WarningManager.h"
#include "platform/Animator.h"
#include "platform/PanelFade.h"
#include "progression/DailyChallenge.h"
#include "progression/LevelManager.h"
#include "screens/CameraAnimation.h"
#include "screens/LevelMapTurn.h"
#include "screens/OnGame.h"
#include "screens/OnGameEnd.h"
#include "screens/OnLevel.h"
#include "screens/OnMenu.h"
#include "screens/PlacementHint.h"

namespace content {

namespace {

using platform::GameObject;

// Objects are wired while inactive and switched on afterwards, in the order the start-up needs.
GameObject& CreateInactive(platform::Scene& scene, std::string name,
                           std::string tag = std::string(platform::GameObject::UNTAGGED)) {
  GameObject& object = scene.CreateObject(std::move(name));
  object.SetTag(std::move(tag));
  object.SetActive(false);
  return object;
}

// The flights between the zones; taking them on, the camera moves to the menu.
CameraAnimation& AddFlights(GameObject& camera) {
  camera.SetActive(false);
  camera.AddComponent<platform::Animator>(CameraFlights::Build());
  auto& flights = camera.AddComponent<CameraAnimation>();
  flights.menuPosition = ZonePlacements::MENU.position;
  flights.menuRotation = ZonePlacements::MENU.EulerRotation();
  flights.gamePosition = ZonePlacements::GAME.position;
  flights.gameRotation = ZonePlacements::GAME.EulerRotation();
  flights.levelPosition = ZonePlacements::LEVEL.position;
  flights.levelRotation = ZonePlacements::LEVEL.EulerRotation();
  flights.blacksmithPosition = ZonePlacements::BLACKSMITH.position;
  flights.blacksmithRotation = ZonePlacements::BLACKSMITH.EulerRotation();
  flights.creditsPosition = ZonePlacements::CREDITS.position;
  flights.creditsRotation = ZonePlacements::CREDITS.EulerRotation();
  camera.SetActive(true);
  return flights;
}

void WireLevelMap(LevelManager& levels, const LevelMapParts& map, DeskManager& desk) {
  levels.deskManager = desk;
  levels.levelSelection = map.levelSelection;
  for (GameObject* page : map.levelMaps) levels.levelMaps.emplace_back(page);
  for (GameObject* group : map.levelGroups) levels.levelGroups.emplace_back(group);
  levels.xSign = map.xSign;
  levels.levelSign = map.levelSign;
  levels.randoMap = map.randoMap;
  levels.randomMapLSP = map.randomMapLSP;
  levels.markerHitSize = Widgets::TOUCH;
  auto& turn = levels.GetGameObject()->AddComponent<LevelMapTurn>();
  for (GameObject* page : map.levelMaps) turn.turning.emplace_back(page);
  for (GameObject* group : map.levelGroups) turn.turning.emplace_back(group);
  turn.levelManager = levels;
}

// The panels that come and go as the player moves through the game: each fades in as it is shown and out as it is
// hidden.
constexpr const char* kFadingPanels[] = {
    "onMenu",
    "onSettings",
    "onCredits",
    "onLevel",
    "onBlacksmith",
    "onGame",
    "pnlUnitSelection",
    "pnlWarning",
    "onLevel/pnlLevelInformation",
    "onLevel/pnlResetQuestion",
    "onGame/pnlGameEnd",
    "onGame/pnlPause",
    "onGame/pnlSelectionBar",
};

}  // namespace

GameSceneParts GameScene::Build(platform::Scene& scene, const GameContent& content) {
  using namespace VoGameData;
  GameSceneParts parts;
  GameLayers::Name();
  // The side colours are built into the templates, so the settings are read before anything is composed.
  SettingsFile::Load();
  parts.battlefield = Battlefield::Build(scene, content.unitStatistics);
  const InterfaceParts& interface = parts.battlefield.interface;
  DeskManager& desk = *parts.battlefield.board.deskManager;
  parts.screens.cameraAnimation = &AddFlights(*interface.mainCamera);
  GameObject& canvas = *interface.canvas;
  GameObject& safeArea = *canvas.Find("SafeArea");
  GameObject& gamePanel = BattleScreens::CreatePanel(scene, safeArea);

  GameObject& levels = CreateInactive(scene, "LevelManager", Tags::LEVEL_MANAGER);
  parts.levelManager = &levels.AddComponent<LevelManager>();
  parts.levelManager->levels = content.storyLevels;
  parts.levelMap = ZoneScenery::Build(scene, content.storyLevels.size());
  WireLevelMap(*parts.levelManager, parts.levelMap, desk);
  auto& challenge = levels.AddComponent<DailyChallenge>();
  challenge.levelManager = parts.levelManager;
  // Its level list is built before the screens that look it up are created.
  levels.SetActive(true);

  // The save subject comes before the controller on its object, so it has joined the reset
  // channel by the time the controller's creation-time step may reset.
  GameObject& gameData = CreateInactive(scene, "GameDataController");
  gameData.AddComponent<Subjects::GameDataLoadSubject>();
  gameData.AddComponent<Subjects::GameDataSaveSubject>();
  gameData.AddComponent<Subjects::GameDataResetSubject>();
  parts.gameDataController = &gameData.AddComponent<GameDataController>();
  parts.gameDataController->levelManager = parts.levelManager;
  parts.economy = EconomyLayout::Build(scene, parts.battlefield, *parts.gameDataController);
  BoardLayout::AddPlacementHighlight(scene, desk, *parts.economy.dummyUnitCreation);

  // The screen components are wired while the interface root is off, so their creation-time steps find their
  // widgets; they join the load-data channel when it comes on, before the controller starts.
  canvas.SetActive(false);
  OnLevel& onLevel = LevelScreen::Build(scene, {&canvas, &safeArea, parts.levelManager, parts.gameDataController,
                                                parts.economy.onBlacksmith, &gamePanel});
  const BattleScreenParts battle =
      BattleScreens::Build(scene, gamePanel,
                           {&canvas, interface.mainCamera, interface.cameraRotater, interface.cameraZoomer, &desk,
                            parts.battlefield.board.battleStateController, parts.economy.unitSelection,
                            parts.gameDataController, parts.levelManager, onLevel.onLevel.Get()});
  GameObject* blueGold = interface.uiGold->txtBlueGold->GetGameObject()->Parent();
  parts.screens.onMenu =
      &MenuScreens::Build(scene, {&canvas, &safeArea, blueGold, onLevel.onLevel.Get(), parts.economy.onBlacksmith});
  onLevel.onMenu = parts.screens.onMenu->onMenu;
  parts.screens.onMenu->dailyChallenge = challenge;
  LastArmyManager& lastArmy =
      LastArmyLayout::Build(scene, gamePanel, desk, *parts.economy.unitSelection->pnlUnitSelection);
  lastArmy.battleReplay = battle.onGameEnd->battleReplay;
  parts.ghostArmy = &GhostArmyLayout::Build(scene, gamePanel, desk, *parts.economy.unitSelection->pnlUnitSelection);
  lastArmy.ghostArmy = parts.ghostArmy;
  battle.onGame->placementHint->ghostArmy = parts.ghostArmy;
  parts.screens.hintOffer = &HintLayout::Build(
      scene, {&canvas, &onLevel, battle.onGameEnd, parts.ghostArmy, &desk, parts.levelManager, content.hintArmies});
  UnitInfoLayout::Build(scene, {&safeArea, parts.economy.unitSelection->pnlUnitSelection.Get(), &desk,
                                parts.economy.upgradeManager, parts.economy.dummyUnitCreation});
  SettingsScreen::AddLeftHandedLayout(
      canvas, {battle.onGame->onGame.Get(), parts.economy.unitSelection->pnlUnitSelection.Get()});
  parts.levelManager->onGame = battle.onGame;
  parts.screens.onLevel = &onLevel;
  parts.screens.onGame = battle.onGame;
  parts.screens.onGameEnd = battle.onGameEnd;
  // Last among the safe area's children, so it is drawn over every panel composed after it.
  GameObject& warning = *interface.warningManager->pnlWarning;
  warning.SetParent(&canvas, false);
  warning.SetParent(&safeArea, false);
  for (const char* path : kFadingPanels) safeArea.Find(path)->AddComponent<platform::PanelFade>();
  CameraFraming::Build(*interface.mainCamera, safeArea, desk, parts.levelMap, *parts.screens.cameraAnimation);
  canvas.SetActive(true);
  InterfaceSounds::Build(scene, *parts.battlefield.board.battleStateController);

  gameData.SetActive(true);
  return parts;
}

}  // namespace content
