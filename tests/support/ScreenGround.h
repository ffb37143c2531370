// A small hand-built scene with everything the zone screens and the level map reach: the camera with one flight
// state per zone change, the board with bare unit templates, the level list of 25 sketched levels with its two
// map pages and the random map, the battle state, the progress channels with a save file in a scratch folder, and
// the interface root with the screens, their panels and widgets. Buttons are clicked by calling their listeners.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LevelSketch.h"
#include "ScratchFolder.h"
#include "battle/BattleStateController.h"
#include "battle/BattleStateEndSubject.h"
#include "battle/BattleStateStartSubject.h"
#include "battle/UnitManager.h"
#include "board/ClearUnits.h"
#include "board/DeskManager.h"
#include "board/UnitSelection.h"
#include "board/UnitTile.h"
#include "core/GameDataController.h"
#include "core/GameDataStatics.h"
#include "core/SaveText.h"
#include "economy/BlueGold.h"
#include "economy/EffectManageer.h"
#include "economy/OnUpgrade.h"
#include "economy/UIGold.h"
#include "economy/UpgradeManager.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "platform/NavigationAgent.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "progression/LevelManager.h"
#include "screens/CameraAnimation.h"
#include "screens/CameraRotater.h"
#include "screens/CameraZoomer.h"
#include "screens/OnBlacksmith.h"
#include "screens/OnCredits.h"
#include "screens/OnGame.h"
#include "screens/OnGameEnd.h"
#include "screens/OnLevel.h"
#include "screens/OnMenu.h"
#include "screens/UIGameManager.h"

namespace testing_support {

// Hears the save-data channel.
class SaveCounter final : public VoGameData::Interfaces::ISaveData {
 public:
  // Joins the channel of this one scene. The destructor reaches through the same reference to
  // leave, so the scene has to outlive the counter: declare the counter after the ScreenGround it
  // listens to.
  explicit SaveCounter(platform::Scene& scene) : scene(scene) {
    VoGameData::Subjects::GameDataSaveSubject::onSaveData(scene).Join(Callback());
  }
  // Leaves with a newly built callback that names the same object and method as the one joined.
  // Without this the channel would keep a callback to a destroyed counter.
  ~SaveCounter() override { VoGameData::Subjects::GameDataSaveSubject::onSaveData(scene).Leave(Callback()); }
  SaveCounter(const SaveCounter&) = delete;
  SaveCounter& operator=(const SaveCounter&) = delete;

  // Adds one per announcement heard since construction. A test that cares about one action
  // compares the count before and after it, or sets it back to zero, as the field is public.
  void OnSaveData() override { ++saves; }
  int saves = 0;

 private:
  // The callback carries this object's address, which is why copying is deleted: a copy would
  // never have joined, yet its destructor would still leave.
  VoGameData::Delegates::OnSaveData Callback() { return {this, &ISaveData::OnSaveData}; }
  platform::Scene& scene;
};

// Builds the whole scene in its constructor and then hands the parts out as public fields. The
// Build methods run in a fixed order because later ones read pointers set by earlier ones, and the
// helpers below them drive the finished scene by frames, clicks and direct calls.
class ScreenGround {
 public:
  // The fixed step that Frames feeds to the scene, so game time depends on the number of frames
  // run and not on the clock of the machine.
  static constexpr float FRAME = 1.0f / 60.0f;
  static constexpr int LEVELS = 25;
  // Story levels 0 to 10 have their markers on the first page, which leaves 14 markers, 11 to 24,
  // for the second.
  static constexpr int FIRST_PAGE_MARKERS = 11;
  // Upper end of the rotation slider that BuildGameScreen creates; a test can scale slider values
  // against it.
  static constexpr float ROTATION_MAX = 360.0f;
  // Lies between the zoom slider's limits of 20 and 90 set in BuildGameScreen, so the starting
  // view is one the slider can also express.
  static constexpr float START_FIELD_OF_VIEW = 45.0f;

  // The name serves both as the animator state and as the name of its clip; the length is in
  // seconds of game time.
  struct FlightState {
    const char* name;
    float length;
  };
  // Each flight its own length, so an arrival shows which flight it waited for.
  static constexpr FlightState FLIGHTS[] = {
      {"toLevel", 0.30f},
      {"toBlacksmith", 0.35f},
      {"toCredits", 0.40f},
      {"toLevelFromGameZone", 0.45f},
      {"toBlacksmithFromGameArea", 0.50f},
      {"toMenuFromLevel", 0.55f},
      {"toBlacksmithFromLevel", 0.60f},
      {"toGameZoneFromLevel", 0.65f},
      {"toMenuFromBlacksmith", 0.70f},
      {"toLevelFromBlacksmith", 0.75f},
      {"toMenuFromCredits", 0.80f},
  };
  // The state the camera's animation starts in; no request plays it.
  static constexpr const char* REST_STATE = "rest";

  ScratchDataFolder data;  // first: the progress is saved and loaded there
  platform::LogCapture log;
  // Declared after the data folder and the log, so it is destroyed before them: whatever the scene
  // does while it is torn down still finds the scratch folder in place.
  platform::Scene scene;

  // This pointer and the ones below refer to objects and components created through the scene and
  // own nothing. They are null until the matching Build method has run, and must not be used after
  // the scene is gone.
  platform::GameObject* camera = nullptr;
  platform::Camera* lens = nullptr;
  platform::Animator* animator = nullptr;
  CameraAnimation* cameraAnimation = nullptr;

  DeskManager* desk = nullptr;
  platform::GameObject* tiles = nullptr;

  LevelManager* levelManager = nullptr;
  std::vector<platform::GameObject*> levelMaps;
  std::vector<platform::GameObject*> levelGroups;
  // Indexed by story level across both pages, in the same order as the level manager's tables, so
  // marker 12 belongs to table 12.
  std::vector<platform::GameObject*> markers;
  platform::GameObject* levelSelection = nullptr;
  platform::GameObject* randoMap = nullptr;
  platform::GameObject* randomMapLSP = nullptr;

  BattleState::BattleStateController* battle = nullptr;
  BattleState::Subjects::BattleStateEndSubject* battleEnd = nullptr;

  platform::GameObject* canvas = nullptr;
  platform::GameObject* onMenu = nullptr;
  platform::GameObject* onLevel = nullptr;
  platform::GameObject* onBlacksmith = nullptr;
  platform::GameObject* onCredits = nullptr;
  platform::GameObject* onGame = nullptr;
  platform::GameObject* pnlBlueGold = nullptr;
  platform::GameObject* pnlRedGold = nullptr;
  platform::GameObject* pnlUnitSelection = nullptr;
  platform::GameObject* coins = nullptr;
  UIGold* uiGold = nullptr;
  UnitSelection* unitSelection = nullptr;
  EffectManageer* effect = nullptr;
  OnUpgrade* upgrade = nullptr;
  UpgradeManager* upgradeManager = nullptr;
  platform::GameObject* unitOnDisplay = nullptr;  // the blacksmith's node; its child is the unit shown
  OnMenu* menu = nullptr;
  OnCredits* credits = nullptr;
  OnBlacksmith* blacksmith = nullptr;
  OnLevel* level = nullptr;
  OnGame* game = nullptr;
  OnGameEnd* gameEnd = nullptr;
  UIGameManager* uiGameManager = nullptr;
  CameraRotater* rotater = nullptr;
  CameraZoomer* zoomer = nullptr;

  // Stays null when the ground is built without loading; the links to it in the level screen and
  // the game end screen are then not set here either.
  VoGameData::GameDataController* controller = nullptr;

  // `saved` is written as the save file first; none starts a new game. Without `load` the progress is never
  // loaded: the scene stands as it does before the load-data announcement.
  explicit ScreenGround(const std::shared_ptr<VoGameData::GameData>& saved = nullptr, bool load = true) {
    // Screen is reached through static calls and not through the scene, so it is reset here before
    // anything is built and no test depends on what an earlier one left.
    platform::Screen::Reset();
    // The file has to be written before BuildProgress announces loading. The path already leads
    // into the scratch folder, because the data member is constructed before this body runs.
    if (saved)
      platform::Files::WriteAllText(VoGameData::GameDataStatics::PATH_NAME(), VoGameData::SaveText::Write(*saved));
    // The order matters from here on: the level map and the battle state take the desk, and the
    // interface takes the desk, the level manager, the battle state and the camera parts.
    // BuildProgress takes the level manager and two of the interface's screens.
    BuildCamera();
    BuildBoard();
    BuildLevelMap();
    BuildBattleState();
    BuildInterface();
    // Kept apart from the other steps so that a test can look at the scene before any load
    // announcement, or call for a scene in which none is ever made.
    if (load) BuildProgress();
    Frames(1);
  }

  // Where the selection marker stands until the level map places it.
  static glm::vec3 SelectionStart() { return {100.0f, 100.0f, 100.0f}; }

  // Progress with the first `completed` story levels won and the next one current; "last" once all are won.
  static std::shared_ptr<VoGameData::GameData> Progress(int completed) {
    // Takes 0 to LEVELS. With 3, the states 0, 1 and 2 are marked completed and the current level
    // gets the id of state 3; with 0, nothing is completed and the first level is current.
    auto progress = VoGameData::GameData::CreateDefault();
    for (int i = 0; i < completed; ++i) progress->levelStates[static_cast<std::size_t>(i)]->isCompleted = true;
    auto current = std::make_shared<LevelState>();
    // With all 25 levels won there is no state at index 25 to read, so the test on LEVELS has to
    // come before the lookup.
    current->levelId = completed < LEVELS ? progress->levelStates[static_cast<std::size_t>(completed)]->levelId
                                          : std::string(VoGameData::GameDataStatics::LAST_LEVEL_ID);
    progress->currentLevel = current;
    return progress;
  }

  // The level record a text would give for story level `index`: a column of ally tiles and one with an
  // infantry, an archer and a pikeman.
  static std::shared_ptr<TableData> StoryLevel(int index) {
    // Gold depends on the index so that a test can tell levels apart: level 0 gives 100 red and 10
    // blue gold, level 4 gives 500 red and 14 blue. Both columns are seven tiles long.
    auto level = SketchLevel({".......", "-i-a-p-"}, 100 * (index + 1));
    level->title = "Level " + std::to_string(index + 1);
    level->blueGold = 10 + index;
    // Set by hand, since SketchLevel does not count units. It has to match the three letters in
    // the enemy column above, so change both together.
    level->enemyCount = 3;
    // The id ties this record to the saved progress, whose states are told apart by the same ids.
    // The index must be within LEVEL_IDS.
    level->levelState->levelId = std::string(VoGameData::GameDataStatics::LEVEL_IDS[static_cast<std::size_t>(index)]);
    return level;
  }

  // Seconds divides by the step, cuts off the fraction and adds one frame, so it never stops short
  // through rounding. Land therefore runs at least 60 frames, while the longest flight, 0.80
  // seconds, needs 48.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame(FRAME);
  }
  // Frames until `seconds` of game time have passed.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }
  // Long enough for any flight to land.
  void Land() { Seconds(1.0f); }

  // Invokes the listeners directly, with no pointer position and no look at whether the button is
  // visible. A test that cares whether a button can be reached has to check that itself.
  static void Click(const platform::Button& button) { button.onClick.Invoke(); }

  // Returns the shared progress object itself, not a copy, so changes made through it are seen by
  // the game code. It differs from the static Progress(int), which builds new progress for a save
  // file.
  std::shared_ptr<VoGameData::GameData> Progress() const { return VoGameData::GameDataStatics::GAME_DATA; }
  // Hands out the level manager's own record for a story level, from 0 to 24; editing it changes
  // the level that is later played.
  std::shared_ptr<TableData> Table(int index) const { return levelManager->tables[static_cast<std::size_t>(index)]; }
  LevelObject* MarkerObject(int index) const {
    return LevelManager::LevelObjectOf(*markers[static_cast<std::size_t>(index)]);
  }

  // A living ally unit of the kind; only its record is read, so its behaviour stays switched off.
  platform::GameObject& Ally(UnitTypes type) { return Unit(*desk->allyUnits, type); }
  // Creates a unit in the given container, with just the parts that code reading its record needs.
  // Ally uses it with the desk's ally container; a test can pass the enemy or destroyed container
  // to place units there.
  platform::GameObject& Unit(platform::GameObject& container, UnitTypes type) {
    platform::GameObject& unit = scene.CreateObject("unit", &container);
    // Switched off while it is put together, so that activation finds the tag, the agent and the
    // unit type already set.
    unit.SetActive(false);
    unit.SetTag("Unit");
    unit.AddComponent<platform::NavigationAgent>();
    auto& manager = unit.AddComponent<UnitManager>();
    manager.unitType = type;
    // Must come before the unit is activated again, or the manager would be live in a scene that
    // has only bare templates around it.
    manager.SetEnabled(false);
    unit.SetActive(true);
    return unit;
  }

  // The way a player enters the game zone: the level's scroll opened on the level map, the battle button, the
  // flight. A level that may not be played stays on the level map.
  void EnterGame(int levelIndex) { EnterGame(Table(levelIndex)); }
  // Shared by both overloads, so a test can also enter with a table outside the story list, such
  // as a random level.
  void EnterGame(std::shared_ptr<TableData> table) {
    // Puts the camera's state on the level map at once instead of flying there, so a test can
    // enter from any screen. Only the flight to the game zone is played, and Land waits for it.
    cameraAnimation->state = CameraAnimationStates::LEVEL;
    onLevel->SetActive(true);
    level->ShowLevelInformations(std::move(table), nullptr);
    level->OnClickGoBattle();
    Land();
  }
  // The battle-end announcement as the battle state sends it.
  void EndBattle(bool victory) { battleEnd->EndBattle(victory); }

  // Counts the children of the node that the effect uses as parent for its coins. The wallet
  // stands too far off for a coin to arrive, so coins do not drop out of the count in the course
  // of a test.
  std::size_t Coins() const { return coins->ChildCount(); }

 private:
  // Gives each widget an object of its own below the parent, so it is shown and hidden with the
  // panel it belongs to.
  template <class T>
  T& Widget(const char* name, platform::GameObject& parent) {
    return scene.CreateObject(name, &parent).AddComponent<T>();
  }
  // This helper and Button hide the platform types of the same name inside the class, so the types
  // have to be written with their namespace here.
  platform::Text& Text(const char* name, platform::GameObject& parent) { return Widget<platform::Text>(name, parent); }
  platform::Button& Button(const char* name, platform::GameObject& parent) {
    return Widget<platform::Button>(name, parent);
  }

  void BuildCamera() {
    // A local that hides the member of the same name; the member is the game data controller, set
    // in BuildProgress.
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddState(REST_STATE, std::make_shared<platform::AnimationClip>(REST_STATE, 1.0f, false));
    for (const FlightState& flight : FLIGHTS)
      controller->AddState(flight.name, std::make_shared<platform::AnimationClip>(flight.name, flight.length, false));
    camera = &scene.CreateObject("Camera");
    // The builders below follow the same pattern: switch the object off, add and wire its
    // components, switch it on last. Otherwise a component could start before the fields it reads
    // are set.
    camera->SetActive(false);
    camera->SetTag("MainCamera");
    lens = &camera->AddComponent<platform::Camera>();
    lens->fieldOfView = START_FIELD_OF_VIEW;
    animator = &camera->AddComponent<platform::Animator>(controller);
    cameraAnimation = &camera->AddComponent<CameraAnimation>();
    cameraAnimation->menuPosition = {0.0f, 0.0f, 0.0f};
    camera->SetActive(true);

    // Placed 60 units in front of the camera, at the depth of the level markers. The rotater gets
    // the camera object because it moves it, while the zoomer gets the lens, which holds the field
    // of view.
    platform::GameObject& pivot = scene.CreateObject("CameraPivot");
    pivot.localPosition = {0.0f, 0.0f, 60.0f};
    rotater = &pivot.AddComponent<CameraRotater>();
    rotater->cam = camera;
    zoomer = &pivot.AddComponent<CameraZoomer>();
    zoomer->cam = lens;
  }

  // The name doubles as the tag, so renaming a container also changes the tag it can be found by.
  platform::GameObject& Container(const char* name, platform::GameObject& board) {
    platform::GameObject& container = scene.CreateObject(name, &board);
    container.SetTag(name);
    container.AddComponent<ClearUnits>();
    return container;
  }

  // The three tile kinds share one shape, one unit square and 0.2 high, and differ only in name
  // and in the desk field they are stored in.
  platform::GameObject& TileTemplate(const char* name) {
    platform::GameObject& tile = scene.CreateTemplate(name);
    tile.AddComponent<platform::BoxCollider>().size = {1.0f, 0.2f, 1.0f};
    tile.AddComponent<UnitTile>();
    return tile;
  }

  // Needs nothing from the other builders except that the scene exists. The desk's link to the
  // gold display is missing until BuildInterface creates that display.
  void BuildBoard() {
    platform::GameObject& board = scene.CreateObject("Board");
    board.localPosition = {0.0f, -50.0f, 0.0f};  // out of the way of the level map's markers
    board.SetActive(false);
    board.SetTag("DeskManager");
    desk = &board.AddComponent<DeskManager>();
    tiles = &scene.CreateObject("Tiles", &board);
    desk->tileParent = tiles;
    desk->allyUnits = Container("AllyUnits", board);
    desk->enemyUnits = Container("EnemyUnits", board);
    desk->destroyedUnits = Container("DestroyedUnits", board);
    desk->tileAlly = TileTemplate("TileAlly");
    desk->tileEnemy = TileTemplate("TileEnemy");
    desk->tileObstaclePrefab = TileTemplate("TileObstacle");
    // Empty templates are enough to fill the board, since tests look at where units stand and not
    // at how they fight. Code that needs a unit's record uses Unit instead.
    desk->archerUndead = &scene.CreateTemplate("archerUndead");
    desk->infantryUndead = &scene.CreateTemplate("infantryUndead");
    desk->pikemanUndead = &scene.CreateTemplate("pikemanUndead");
    desk->cavalryUndead = &scene.CreateTemplate("cavalryUndead");
    board.SetActive(true);
  }

  void BuildLevelMap() {
    platform::GameObject& object = scene.CreateObject("LevelManager");
    object.SetActive(false);
    object.SetTag("LevelManager");
    levelManager = &object.AddComponent<LevelManager>();
    levelManager->deskManager = desk;
    // Both lists are filled in step, so index 0 or 1 names the same page in each. The groups must
    // exist before the marker loop, which uses them as parents.
    for (int page = 0; page < 2; ++page) {
      levelMaps.push_back(&scene.CreateObject("LevelMap" + std::to_string(page)));
      levelGroups.push_back(&scene.CreateObject("LevelGroup" + std::to_string(page)));
      levelManager->levelMaps.emplace_back(levelMaps.back());
      levelManager->levelGroups.emplace_back(levelGroups.back());
    }
    // In front of the camera at the menu placement, the first page's markers in a row above the second's.
    for (int i = 0; i < LEVELS; ++i) {
      const bool firstPage = i < FIRST_PAGE_MARKERS;
      platform::GameObject& marker = scene.CreateObject("Marker" + std::to_string(i), levelGroups[firstPage ? 0 : 1]);
      const int column = firstPage ? i : i - FIRST_PAGE_MARKERS;
      // Columns are 1.5 apart and start at -7 in both rows. Marker 10 stands at x 8, y 2; marker
      // 11 begins the second row at x -7, y -2; marker 24, in column 13, ends it at x 12.5.
      marker.localPosition = {static_cast<float>(column) * 1.5f - 7.0f, firstPage ? 2.0f : -2.0f, 60.0f};
      marker.AddComponent<platform::BoxCollider>();
      markers.push_back(&marker);
    }
    levelManager->xSign = &scene.CreateTemplate("xSign");
    levelManager->levelSign = &scene.CreateTemplate("levelSign");
    levelSelection = &scene.CreateObject("LevelSelection");
    // Far from every marker, so a test can tell a marker that was placed from one that was never
    // moved.
    levelSelection->localPosition = SelectionStart();
    levelManager->levelSelection = levelSelection;
    randoMap = &scene.CreateObject("RandomMap");
    randomMapLSP = &scene.CreateObject("RandomMapLSP", randoMap);
    // Relative to the random map, which stays at its default place, and well away from all the
    // story markers.
    randomMapLSP->localPosition = {-30.0f, 40.0f, 60.0f};
    levelManager->randoMap = randoMap;
    levelManager->randomMapLSP = randomMapLSP;
    object.SetActive(true);
    // Filled directly instead of from level texts, and before BuildProgress makes the load
    // announcement, so the levels are there when progress is applied to them.
    for (int i = 0; i < LEVELS; ++i) levelManager->tables.push_back(StoryLevel(i));
  }

  // Puts the start and end subjects on the same object as the controller and adds them first. The
  // end subject is kept in a field because EndBattle sends its announcement through it.
  void BuildBattleState() {
    platform::GameObject& object = scene.CreateObject("BattleState");
    object.SetActive(false);
    object.AddComponent<BattleState::Subjects::BattleStateStartSubject>();
    battleEnd = &object.AddComponent<BattleState::Subjects::BattleStateEndSubject>();
    battle = &object.AddComponent<BattleState::BattleStateController>();
    battle->deskManager = desk;
    object.SetActive(true);
  }

  // The screens are all components of the canvas, while the zones they show and hide are its
  // children. They share the same zone objects, so what one screen hides is hidden for the others
  // too.
  void BuildInterface() {
    canvas = &scene.CreateObject("Canvas");
    canvas->SetActive(false);
    canvas->SetTag("Canvas");
    onMenu = &scene.CreateObject("onMenu", canvas);
    onLevel = &scene.CreateObject("onLevel", canvas);
    onBlacksmith = &scene.CreateObject("onBlacksmith", canvas);
    onCredits = &scene.CreateObject("onCredits", canvas);
    onGame = &scene.CreateObject("onGame", canvas);
    pnlBlueGold = &scene.CreateObject("BlueGold", canvas);
    pnlRedGold = &scene.CreateObject("RedGold", canvas);
    pnlUnitSelection = &scene.CreateObject("pnlUnitSelection", canvas);

    uiGold = &canvas->AddComponent<UIGold>();
    uiGold->txtBlueGold = Text("txtBlueGold", *pnlBlueGold);
    uiGold->txtRedGold = Text("txtRedGold", *pnlRedGold);
    // Closes the link left open by BuildBoard, which runs before there is a gold display.
    desk->uiGold = uiGold;

    unitSelection = &canvas->AddComponent<UnitSelection>();
    unitSelection->deskManager = desk;
    unitSelection->pnlUnitSelection = pnlUnitSelection;
    unitSelection->txtInfantary = Text("txtInfantary", *pnlUnitSelection);
    unitSelection->txtArcher = Text("txtArcher", *pnlUnitSelection);
    unitSelection->txtCavalry = Text("txtCavalry", *pnlUnitSelection);
    unitSelection->txtPikeman = Text("txtPikeman", *pnlUnitSelection);

    // The coins fly far: none lands while a test runs.
    effect = &canvas->AddComponent<EffectManageer>();
    coins = &scene.CreateObject("Coins", canvas);
    effect->canvasEffectParent = coins;
    platform::GameObject& coin = scene.CreateTemplate("BlueGoldCoin");
    coin.AddComponent<BlueGold>();
    effect->blueGoldPrefab = coin;
    platform::GameObject& wallet = scene.CreateObject("Wallet", canvas);
    wallet.localPosition = {1.0e6f, 0.0f, 0.0f};
    effect->blueGoldPanel = wallet;
    effect->blueGoldPoints.emplace_back(&scene.CreateObject("CoinPoint", canvas));

    BuildBlacksmith();

    menu = &canvas->AddComponent<OnMenu>();
    menu->btBlacksmithZone = Button("btBlacksmithZone", *onMenu);
    menu->btLevelZone = Button("btLevelZone", *onMenu);
    menu->btCredits = Button("btCredits", *onMenu);
    menu->onMenu = onMenu;
    menu->onLevel = onLevel;
    menu->onBlacksmith = onBlacksmith;
    menu->onCredits = onCredits;
    menu->pnlBlueGold = pnlBlueGold;

    credits = &canvas->AddComponent<OnCredits>();
    credits->btMenu = Button("btMenu", *onCredits);
    credits->onCredits = onCredits;
    credits->onMenu = onMenu;
    credits->pnlBlueGold = pnlBlueGold;

    blacksmith = &canvas->AddComponent<OnBlacksmith>();
    blacksmith->btMenuZone = Button("btMenuZone", *onBlacksmith);
    blacksmith->btLevelZone = Button("btLevelZone", *onBlacksmith);
    blacksmith->onBlacksmith = onBlacksmith;
    blacksmith->onMenu = onMenu;
    blacksmith->onLevel = onLevel;

    BuildLevelScreen();
    BuildGameScreen();
    BuildGameEndScreen();

    uiGameManager = &canvas->AddComponent<UIGameManager>();
    // The same button the game screen uses, so one click reaches the listeners of both;
    // BuildGameScreen must have run by now.
    uiGameManager->btStartBattle = game->btStartBattle;

    // The level manager and the game screen refer to parts of each other's side of the scene, so
    // this link can only be made once both exist.
    levelManager->onGame = game;
    // Last, when every screen has its fields, so that listeners are attached to buttons that are
    // really there.
    canvas->SetActive(true);
  }

  // The upgrade panel with the four elf templates it shows; the unit on display keeps only its record.
  void BuildBlacksmith() {
    unitOnDisplay = &scene.CreateObject("UnitOnDisplay");
    unitOnDisplay->localPosition = {0.0f, 50.0f, 0.0f};
    upgradeManager = &unitOnDisplay->AddComponent<UpgradeManager>();
    // Runs parallel to the list of template fields below: entry i is the unit type of the template
    // stored in field i, so the two must keep the same order.
    const UnitTypes kinds[] = {UnitTypes::INFANTRY, UnitTypes::PIKEMAN, UnitTypes::ARCHER, UnitTypes::CAVALRY};
    platform::Ref<platform::GameObject>* templates[] = {&upgradeManager->infantryElf, &upgradeManager->pikemanElf,
                                                        &upgradeManager->archerElf, &upgradeManager->cavalryElf};
    for (std::size_t i = 0; i < 4; ++i) {
      platform::GameObject& elf = scene.CreateTemplate("elf");
      elf.AddComponent<platform::NavigationAgent>();
      elf.AddComponent<UnitManager>().unitType = kinds[i];
      *templates[i] = elf;
    }
    upgrade = &canvas->AddComponent<OnUpgrade>();
    upgrade->upgradeManager = upgradeManager;
    upgradeManager->onUpgrade = upgrade;
    upgrade->txtTitle = Text("txtTitle", *onBlacksmith);
    // Goes through pointers to members to save a line per button. All seven objects share one
    // name, so a test has to reach them through the fields of the upgrade panel.
    for (auto button :
         {&OnUpgrade::btNext, &OnUpgrade::btPrevious, &OnUpgrade::btAttackDamage, &OnUpgrade::btAttackSpeed,
          &OnUpgrade::btHealth, &OnUpgrade::btMovementSpeed, &OnUpgrade::btAttackRange})
      upgrade->*button = Button("button", *onBlacksmith);
    // Each portrait is a child of its own button, so this has to follow the loop that creates the
    // buttons.
    for (auto [button, picture] : {std::pair{&OnUpgrade::btNext, &OnUpgrade::imgNext},
                                   std::pair{&OnUpgrade::btPrevious, &OnUpgrade::imgPrevious}})
      upgrade->*picture =
          scene.CreateObject("Portrait", (upgrade->*button)->GetGameObject()).AddComponent<platform::ModelPicture>();
    for (auto text :
         {&OnUpgrade::txtAttackDamage, &OnUpgrade::txtAttackSpeed, &OnUpgrade::txtHealth, &OnUpgrade::txtMovementSpeed,
          &OnUpgrade::txtAttackRange, &OnUpgrade::txtAttackDamagePrice, &OnUpgrade::txtAttackSpeedPrice,
          &OnUpgrade::txtHealthPrice, &OnUpgrade::txtMovementSpeedPrice, &OnUpgrade::txtAttackRangePrice})
      upgrade->*text = Text("text", *onBlacksmith);
  }

  // Needs the level manager and the zone objects. The link to the game data controller is added
  // later by BuildProgress.
  void BuildLevelScreen() {
    level = &canvas->AddComponent<OnLevel>();
    level->levelManager = levelManager;
    level->btMenuZone = Button("btMenuZone", *onLevel);
    level->btBlacksmithZone = Button("btBlacksmithZone", *onLevel);
    level->onLevel = onLevel;
    level->onMenu = onMenu;
    level->onBlacksmith = onBlacksmith;
    level->onGame = onGame;
    platform::GameObject& scroll = scene.CreateObject("pnlLevelInformation", onLevel);
    scroll.SetActive(false);  // closed until a level is shown
    level->pnlLevelInformation = scroll;
    level->btGoBatte = Button("btGoBatte", scroll);
    level->btCloseScroll = Button("btCloseScroll", scroll);
    level->txtLevelTitle = Text("txtLevelTitle", scroll);
    level->txtLevelRedGold = Text("txtLevelRedGold", scroll);
    level->txtLevelBlueGold = Text("txtLevelBlueGold", scroll);
    level->txtEnemyCount = Text("txtEnemyCount", scroll);
    level->btResetLevels = Button("btResetLevels", *onLevel);
    level->btRandomLevel = Button("btRandomLevel", *onLevel);
  }

  // Joins the interface to the parts built earlier: the battle state, the desk, the camera's
  // flights, and the rotater and zoomer that the two sliders control.
  void BuildGameScreen() {
    game = &canvas->AddComponent<OnGame>();
    game->battleStateController = battle;
    game->deskManager = desk;
    game->cameraAnimation = cameraAnimation;
    game->btLevelZone = Button("btLevelZone", *onGame);
    game->btStartBattle = Button("btStartBattle", *onGame);
    game->onGame = onGame;
    game->onLevel = onLevel;
    game->pnlUnitSelection = pnlUnitSelection;
    game->cameraRotater = rotater;
    auto& rotation = Widget<platform::Slider>("sliderCameraRotation", *onGame);
    rotation.SetMaxValue(ROTATION_MAX);
    game->sliderCameraRotation = rotation;
    game->cameraZoomer = zoomer;
    auto& zoom = Widget<platform::Slider>("sliderCameraZoomer", *onGame);
    zoom.SetMinValue(20.0f);
    zoom.SetMaxValue(90.0f);
    game->sliderCameraZoomer = zoom;
    game->txtAllyUnitCount = Text("txtAllyUnitCount", *onGame);
    game->txtEnemyUnitCount = Text("txtEnemyUnitCount", *onGame);
  }

  void BuildGameEndScreen() {
    gameEnd = &canvas->AddComponent<OnGameEnd>();
    gameEnd->unitSelection = unitSelection;
    // Victory and defeat are separate children of one panel, so either can be shown alone. The
    // counts, rewards and stars hang below the victory part and are hidden along with it.
    platform::GameObject& panel = scene.CreateObject("pnlGameEnd", onGame);
    platform::GameObject& victory = scene.CreateObject("pnlVictory", &panel);
    platform::GameObject& defeat = scene.CreateObject("pnlDefeat", &panel);
    gameEnd->pnlGameEnd = panel;
    gameEnd->pnlVictory = victory;
    gameEnd->pnlDefeat = defeat;
    gameEnd->txtTitle = Text("txtTitle", panel);
    gameEnd->txtLevelTitle = Text("txtLevelTitle", panel);
    gameEnd->txtAliveInfantry = Text("txtAliveInfantry", victory);
    gameEnd->txtAlivePikeman = Text("txtAlivePikeman", victory);
    gameEnd->txtAliveArcher = Text("txtAliveArcher", victory);
    gameEnd->txtAliveCavalry = Text("txtAliveCavalry", victory);
    gameEnd->txtInfantryBlueGold = Text("txtInfantryBlueGold", victory);
    gameEnd->txtPikemanBlueGold = Text("txtPikemanBlueGold", victory);
    gameEnd->txtArcherBlueGold = Text("txtArcherBlueGold", victory);
    gameEnd->txtCavalryBlueGold = Text("txtCavalryBlueGold", victory);
    gameEnd->txtLevelBlueGold = Text("txtLevelBlueGold", victory);
    gameEnd->txtStars = Text("txtStars", victory);
    gameEnd->txtBestStars = Text("txtBestStars", victory);
    gameEnd->btNextLevel = Button("btNextLevel", victory);
    gameEnd->btCollect = Button("btCollect", victory);
    gameEnd->btNewRandomLevel = Button("btNewRandomLevel", victory);
    // These two buttons belong to the panel itself and not to one outcome, so they stay on screen
    // whichever of the two parts is hidden.
    gameEnd->btGoBlacksmith = Button("btGoBlacksmith", panel);
    gameEnd->btRetry = Button("btRetry", panel);
  }

  // Joined last, so every observer of the load-data channel hears the announcement its creation makes.
  void BuildProgress() {
    // Holds the load, save and reset subjects together with the controller, which is added after
    // them. The object is switched on only after the level screen and the game end screen have
    // received the controller, so they can use it as soon as loading is announced.
    platform::GameObject& object = scene.CreateObject("GameDataController");
    object.SetActive(false);
    object.AddComponent<VoGameData::Subjects::GameDataLoadSubject>();
    object.AddComponent<VoGameData::Subjects::GameDataSaveSubject>();
    object.AddComponent<VoGameData::Subjects::GameDataResetSubject>();
    controller = &object.AddComponent<VoGameData::GameDataController>();
    controller->levelManager = levelManager;
    level->gameDataController = controller;
    gameEnd->gameDataController = controller;
    object.SetActive(true);
  }
};

}  // namespace testing_support
