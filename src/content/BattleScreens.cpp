

#include "content/BattleScreens.h"

#include <iterator>

#include "battle/BattleStateController.h"
#include "battle/GridPlacementManager.h"
#include "board/BattleReplay.h"
#include "board/DeskManager.h"
#include "board/UnitSelection.h"
#include "content/BattlePaceScreen.h"
#include "content/ScreenColours.h"
#include "content/TypeScale.h"
#include "content/Widgets.h"
#include "core/GameDataController.h"
#include "core/UnitKinds.h"
#include "economy/WarningManager.h"
#include "platform/Image.h"
#include "platform/Layers.h"
#include "screens/CameraMovement.h"
#include "screens/CameraRotater.h"
#include "screens/CameraZoomer.h"
#include "screens/OnGame.h"
#include "screens/OnGameEnd.h"
#include "screens/PlacementHint.h"
#include "screens/SelectionBarObserver.h"
#include "screens/UIGameManager.h"
#include "screens/UnspentGoldQuestion.h"

namespace content {

namespace {

using platform::GameObject;
using platform::Text;

// A reference, not a copy, so it does not matter whether STRETCH is initialised before the
// constants here.
const Anchoring& kStretch = Widgets::STRETCH;

// A box under the gold display of its side: what it counts and the count.
Text& Counter(platform::Scene& scene, GameObject& panel, const char* name, const char* title, const char* text,
              float anchorX, float left, float right) {
  // Both corners hang from the same top corner of the panel, so the box keeps its size on any
  // screen: 24 to 324 from the left edge makes it 300 wide, and 216 to 136 below the top makes it
  // 80 high. For the right side the offsets are negative.
  GameObject& box = Widgets::Box(
      scene, name, &panel, {{anchorX, 1.0f}, {anchorX, 1.0f}, {left, -216.0f}, {right, -136.0f}}, ScreenColours::PANEL);
  // The box lies above the drag area; without a raycast target it lets a drag that starts on it
  // through to the camera.
  box.GetComponent<platform::Image>()->raycastTarget = false;
  Widgets::Label(scene, "Title", &box, Anchoring::Fractions(0.04f, 0.0f, 0.6f, 1.0f), title, TypeScale::CAPTION);
  // Here `text` is the name of the label's object, not its wording, which starts at "0". The
  // caller keeps the returned label to update the count.
  return Widgets::Label(scene, text, &box, Anchoring::Fractions(0.6f, 0.0f, 0.96f, 1.0f), "0", TypeScale::BODY);
}

// Each row is named after its kind and titled with the kind's plural.
struct KindRow {
  UnitTypes kind;
  platform::Ref<Text> OnGameEnd::*alive;
  platform::Ref<Text> OnGameEnd::*blueGold;
  const char* aliveName;
  const char* blueGoldName;
};
const KindRow kKindRows[] = {
    {UnitTypes::INFANTRY, &OnGameEnd::txtAliveInfantry, &OnGameEnd::txtInfantryBlueGold, "txtAliveInfantry",
     "txtInfantryBlueGold"},
    {UnitTypes::PIKEMAN, &OnGameEnd::txtAlivePikeman, &OnGameEnd::txtPikemanBlueGold, "txtAlivePikeman",
     "txtPikemanBlueGold"},
    {UnitTypes::ARCHER, &OnGameEnd::txtAliveArcher, &OnGameEnd::txtArcherBlueGold, "txtAliveArcher",
     "txtArcherBlueGold"},
    {UnitTypes::CAVALRY, &OnGameEnd::txtAliveCavalry, &OnGameEnd::txtCavalryBlueGold, "txtAliveCavalry",
     "txtCavalryBlueGold"},
};

// A turned nearly square screen leaves the panel little width between the gold displays: its pairs of buttons take
// more of it, so their captions fit.
// The row of Collect, Next Level and Share, left to right.
constexpr float kFirstOfThree[] = {0.03f, 0.33f};
constexpr float kSecondOfThree[] = {0.35f, 0.65f};
constexpr float kThirdOfThree[] = {0.67f, 0.97f};
constexpr float kRowBottom = 0.21f, kRowTop = 0.375f;

void WiderWhenNearlySquareAndTurned(platform::Button& button, const float (&across)[2]) {
  Widgets::InNearlySquareLandscape(*button.GetGameObject(),
                                   Anchoring::Fractions(across[0], kRowBottom, across[1], kRowTop));
}

// The right part of a row: a blue coin and the amount beside it.
Text& BlueGoldAmount(platform::Scene& scene, GameObject& row, const char* name) {
  // The coin has a fixed size of 40 and hangs from a point at 0.7 of the row, while the amount
  // scales with the row; the left 0.7 stays free for the caller's labels.
  Widgets::Coin(scene, &row, Anchoring::At({0.7f, 0.5f}, {28.0f, 0.0f}, {40.0f, 40.0f}), ScreenColours::BLUE_COIN);
  return Widgets::Label(scene, name, &row, Anchoring::Fractions(0.76f, 0.0f, 1.0f, 1.0f), "0", TypeScale::TEXT);
}

// Survivors and their blue gold by kind, the level's own reward, and the buttons only a victory offers.
void BuildVictory(platform::Scene& scene, GameObject& panel, OnGameEnd& end) {
  GameObject& victory = Widgets::Element(scene, "pnlVictory", &panel, kStretch);
  end.pnlVictory = victory;
  GameObject& header = Widgets::Element(scene, "Header", &victory, Anchoring::Fractions(0.05f, 0.735f, 0.95f, 0.79f));
  Widgets::Label(scene, "Kind", &header, Anchoring::Fractions(0.0f, 0.0f, 0.4f, 1.0f), "Survivors", TypeScale::CAPTION);
  Widgets::Label(scene, "Alive", &header, Anchoring::Fractions(0.4f, 0.0f, 0.7f, 1.0f), "Alive", TypeScale::CAPTION);
  GameObject& blueGold = *Widgets::Label(scene, "BlueGold", &header, Anchoring::Fractions(0.7f, 0.0f, 1.0f, 1.0f),
                                         "Blue gold", TypeScale::CAPTION)
                              .GetGameObject();
  Widgets::InNearlySquareLandscape(blueGold, Anchoring::Fractions(0.62f, 0.0f, 1.0f, 1.0f));
  for (std::size_t i = 0; i < std::size(kKindRows); ++i) {
    const KindRow& kind = kKindRows[i];
    const UnitKind& named = UnitKinds::OrInfantry(kind.kind);
    const float top = 0.73f - 0.055f * static_cast<float>(i);
    GameObject& row = Widgets::Box(scene, named.name, &victory, Anchoring::Fractions(0.05f, top - 0.05f, 0.95f, top),
                                   ScreenColours::ROW);
    row.GetComponent<platform::Image>()->raycastTarget = false;
    Widgets::Label(scene, "Name", &row, Anchoring::Fractions(0.0f, 0.0f, 0.4f, 1.0f), named.plural, TypeScale::TEXT);
    end.*kind.alive =
        Widgets::Label(scene, kind.aliveName, &row, Anchoring::Fractions(0.4f, 0.0f, 0.7f, 1.0f), "0", TypeScale::TEXT);
    Text& gold = BlueGoldAmount(scene, row, kind.blueGoldName);
    gold.color = ScreenColours::GOLD_TEXT;
    end.*kind.blueGold = gold;
  }
  GameObject& level =
      Widgets::Box(scene, "Level", &victory, Anchoring::Fractions(0.05f, 0.455f, 0.95f, 0.505f), ScreenColours::ROW);
  level.GetComponent<platform::Image>()->raycastTarget = false;
  Widgets::Label(scene, "Name", &level, Anchoring::Fractions(0.0f, 0.0f, 0.7f, 1.0f), "Level reward", TypeScale::TEXT);
  Text& levelGold = BlueGoldAmount(scene, level, "txtLevelBlueGold");
  levelGold.color = ScreenColours::GOLD_TEXT;
  end.txtLevelBlueGold = levelGold;

  GameObject& stars = Widgets::Element(scene, "Stars", &victory, Anchoring::Fractions(0.05f, 0.385f, 0.95f, 0.445f));
  Text& earned =
      Widgets::Label(scene, "txtStars", &stars, Anchoring::Fractions(0.0f, 0.0f, 0.5f, 1.0f), "", TypeScale::HEADLINE);
  earned.color = ScreenColours::GOLD_TEXT;
  end.txtStars = earned;
  end.txtBestStars =
      Widgets::Label(scene, "txtBestStars", &stars, Anchoring::Fractions(0.5f, 0.0f, 1.0f, 1.0f), "", TypeScale::TEXT);

  end.btCollect = Widgets::TextButton(scene, "btCollect", &victory, Anchoring::Fractions(0.05f, 0.21f, 0.35f, 0.375f),
                                      ScreenColours::PRIMARY, "Collect", TypeScale::BODY);
  end.btNextLevel =
      Widgets::TextButton(scene, "btNextLevel", &victory, Anchoring::Fractions(0.37f, 0.21f, 0.67f, 0.375f),
                          ScreenColours::SECONDARY, "Next Level", TypeScale::BODY);
  WiderWhenNearlySquareAndTurned(*end.btCollect, kFirstOfThree);
  WiderWhenNearlySquareAndTurned(*end.btNextLevel, kSecondOfThree);
  // Shown instead of the next level once the story is over; it starts hidden.
  end.btNewRandomLevel =
      Widgets::TextButton(scene, "btNewRandomLevel", &victory, Anchoring::Fractions(0.37f, 0.21f, 0.67f, 0.375f),
                          ScreenColours::SECONDARY, "New Random Level", TypeScale::TEXT);
  WiderWhenNearlySquareAndTurned(*end.btNewRandomLevel, kSecondOfThree);
  end.btShare = Widgets::TextButton(scene, "btShare", &victory, Anchoring::Fractions(0.69f, kRowBottom, 0.95f, kRowTop),
                                    ScreenColours::SECONDARY, "Share", TypeScale::BODY);
  WiderWhenNearlySquareAndTurned(*end.btShare, kThirdOfThree);
  end.btNewRandomLevel->GetGameObject()->SetActive(false);
}

void BuildDefeat(platform::Scene& scene, GameObject& panel, OnGameEnd& end) {
  GameObject& defeat = Widgets::Element(scene, "pnlDefeat", &panel, kStretch);
  end.pnlDefeat = defeat;
  Widgets::Label(scene, "txtFallen", &defeat, Anchoring::Fractions(0.05f, 0.64f, 0.95f, 0.74f), "Your army has fallen.",
                 TypeScale::BODY);
  end.txtBeatenBy = Widgets::Label(scene, "txtBeatenBy", &defeat, Anchoring::Fractions(0.08f, 0.53f, 0.92f, 0.64f), "",
                                   TypeScale::TEXT);
  GameObject& advice =
      *Widgets::Label(scene, "txtAdvice", &defeat, Anchoring::Fractions(0.08f, 0.38f, 0.92f, 0.53f),
                      "Try another army, or make your units stronger at the blacksmith.", TypeScale::TEXT)
           .GetGameObject();
  // A turned nearly square screen leaves the panel narrow: the lines take its whole width, so they fit their rows.
  Widgets::InNearlySquareLandscape(*end.txtBeatenBy->GetGameObject(), Anchoring::Fractions(0.02f, 0.52f, 0.98f, 0.65f));
  Widgets::InNearlySquareLandscape(advice, Anchoring::Fractions(0.02f, 0.38f, 0.98f, 0.52f));
  // In the middle of the row above the ways on; it moves right when the Hint is offered on its left.
  end.btDefeatShare =
      Widgets::TextButton(scene, "btShare", &defeat, Anchoring::Fractions(0.285f, 0.205f, 0.715f, 0.37f),
                          ScreenColours::SECONDARY, "Share", TypeScale::BODY);
}

// What Share did, hiding the panel's titles while it stands: never over the table the player reads or the buttons to
// press next. Last of the panel's children, so it is drawn over them; its timer runs on an object of its own that is
// always active.
void BuildShareLine(platform::Scene& scene, GameObject& panel, OnGameEnd& end) {
  GameObject& box = Widgets::Box(scene, "pnlShareLine", &panel, Anchoring::Fractions(0.03f, 0.795f, 0.97f, 0.985f),
                                 ScreenColours::CARD);
  auto& line = scene.CreateObject("ShareLine").AddComponent<WarningManager>();
  line.pnlWarning = box;
  line.warnningMsgText = Widgets::Label(scene, "txtShareLine", &box, kStretch, "", TypeScale::TEXT);
  box.SetActive(false);
  end.shareLine = line;
}

OnGameEnd& BuildGameEnd(platform::Scene& scene, GameObject& panel, const BattleScreenWiring& wiring) {
  auto& end = wiring.canvas->AddComponent<OnGameEnd>();
  end.gameDataController = wiring.gameDataController;
  end.unitSelection = wiring.unitSelection;
  // Above the start button upright; turned, between the columns of controls at the sides.
  GameObject& box = Widgets::Box(scene, "pnlGameEnd", &panel,
                                 {{0.05f, 0.0f}, {0.95f, 0.0f}, {0.0f, 796.0f}, {0.0f, 1690.0f}}, ScreenColours::PANEL);
  Widgets::InLandscape(box, Anchoring::At({0.5f, 0.0f}, {0.0f, 540.0f}, {760.0f, 1032.0f}));
  // A nearly square screen is shorter upright, so the panel comes down beside the start; turned, narrower between the
  // gold displays.
  Widgets::InNearlySquare(box, {{0.05f, 0.0f}, {0.95f, 0.0f}, {0.0f, 340.0f}, {0.0f, 1216.0f}});
  Widgets::InNearlySquareLandscape(box, Anchoring::At({0.5f, 0.0f}, {0.0f, 540.0f}, {588.0f, 1032.0f}));
  end.pnlGameEnd = box;
  Text& title = Widgets::Label(scene, "txtTitle", &box, Anchoring::Fractions(0.05f, 0.87f, 0.95f, 0.98f), "",
                               TypeScale::HEADLINE);
  title.color = ScreenColours::GOLD_TEXT;
  end.txtTitle = title;
  end.txtLevelTitle = Widgets::Label(scene, "txtLevelTitle", &box, Anchoring::Fractions(0.05f, 0.80f, 0.95f, 0.87f), "",
                                     TypeScale::BODY);
  BuildVictory(scene, box, end);
  BuildDefeat(scene, box, end);
  auto& replay = wiring.canvas->AddComponent<BattleReplay>();
  replay.deskManager = wiring.deskManager;
  replay.battleStateController = wiring.battleStateController;
  end.battleReplay = replay;
  end.btRetry = Widgets::TextButton(scene, "btRetry", &box, Anchoring::Fractions(0.05f, 0.025f, 0.335f, 0.19f),
                                    ScreenColours::QUIET, "Retry", TypeScale::CAPTION);
  end.btWatchAgain =
      Widgets::TextButton(scene, "btWatchAgain", &box, Anchoring::Fractions(0.357f, 0.025f, 0.643f, 0.19f),
                          ScreenColours::QUIET, "Watch again", TypeScale::CAPTION);
  end.btGoBlacksmith =
      Widgets::TextButton(scene, "btGoBlacksmith", &box, Anchoring::Fractions(0.665f, 0.025f, 0.95f, 0.19f),
                          ScreenColours::QUIET, "Blacksmith", TypeScale::CAPTION);
  // Three in a row: a turned nearly square screen gives them the panel's whole width, so the captions fit.
  Widgets::InNearlySquareLandscape(*end.btRetry->GetGameObject(), Anchoring::Fractions(0.02f, 0.025f, 0.32f, 0.19f));
  Widgets::InNearlySquareLandscape(*end.btWatchAgain->GetGameObject(),
                                   Anchoring::Fractions(0.35f, 0.025f, 0.65f, 0.19f));
  Widgets::InNearlySquareLandscape(*end.btGoBlacksmith->GetGameObject(),
                                   Anchoring::Fractions(0.68f, 0.025f, 0.98f, 0.19f));
  BuildShareLine(scene, box, end);
  return end;
}

// Over the board, where the battle end panel stands: the question before a battle with much red gold unspent.
UnspentGoldQuestion& BuildUnspentGoldQuestion(platform::Scene& scene, GameObject& panel,
                                              const BattleScreenWiring& wiring) {
  auto& question = wiring.canvas->AddComponent<UnspentGoldQuestion>();
  question.battleStateController = wiring.battleStateController;
  question.deskManager = wiring.deskManager;
  GameObject& box = Widgets::Box(scene, "pnlUnspentGold", &panel,
                                 {{0.05f, 0.0f}, {0.95f, 0.0f}, {0.0f, 796.0f}, {0.0f, 1356.0f}}, ScreenColours::PANEL);
  Widgets::InLandscape(box, Anchoring::At({0.5f, 0.0f}, {0.0f, 540.0f}, {760.0f, 720.0f}));
  // A nearly square screen upright has only the strip between the purchase panel and the hint: one row of buttons.
  Widgets::InNearlySquare(box, {{0.05f, 0.0f}, {0.95f, 0.0f}, {0.0f, 600.0f}, {0.0f, 1060.0f}});
  Widgets::InNearlySquareLandscape(box, Anchoring::At({0.5f, 0.0f}, {0.0f, 540.0f}, {588.0f, 720.0f}));
  question.pnlUnspentGold = box;
  question.txtQuestion =
      Widgets::Label(scene, "txtQuestion", &box, Anchoring::Fractions(0.05f, 0.70f, 0.95f, 0.96f), "", TypeScale::BODY);
  question.btYes = Widgets::TextButton(scene, "btYes", &box, Anchoring::Fractions(0.05f, 0.38f, 0.48f, 0.64f),
                                       ScreenColours::PRIMARY, "Yes", TypeScale::BODY);
  question.btNo = Widgets::TextButton(scene, "btNo", &box, Anchoring::Fractions(0.52f, 0.38f, 0.95f, 0.64f),
                                      ScreenColours::SECONDARY, "No", TypeScale::BODY);
  question.btDontAskAgain =
      Widgets::TextButton(scene, "btDontAskAgain", &box, Anchoring::Fractions(0.05f, 0.06f, 0.95f, 0.32f),
                          ScreenColours::QUIET, "Don't ask again: Off", TypeScale::TEXT);
  Widgets::InNearlySquare(*question.txtQuestion->GetGameObject(), Anchoring::Fractions(0.03f, 0.55f, 0.97f, 0.97f));
  Widgets::InNearlySquare(*question.btYes->GetGameObject(), Anchoring::Fractions(0.03f, 0.06f, 0.32f, 0.5f));
  Widgets::InNearlySquare(*question.btNo->GetGameObject(), Anchoring::Fractions(0.35f, 0.06f, 0.64f, 0.5f));
  Widgets::InNearlySquare(*question.btDontAskAgain->GetGameObject(), Anchoring::Fractions(0.67f, 0.06f, 0.97f, 0.5f));
  return question;
}

// Near the top of the board, clear of the counters: what a new player does first. Drags pass through it.
PlacementHint& BuildPlacementHint(platform::Scene& scene, GameObject& panel, const BattleScreenWiring& wiring) {
  auto& hint = wiring.canvas->AddComponent<PlacementHint>();
  hint.allyUnits = wiring.deskManager->allyUnits;
  GameObject& box =
      Widgets::Box(scene, "pnlPlacementHint", &panel, {{0.05f, 1.0f}, {0.95f, 1.0f}, {0.0f, -368.0f}, {0.0f, -240.0f}},
                   ScreenColours::PANEL);
  Widgets::InLandscape(box, Anchoring::At({0.5f, 1.0f}, {0.0f, -96.0f}, {760.0f, 128.0f}));
  Widgets::InNearlySquareLandscape(box, Anchoring::At({0.5f, 1.0f}, {0.0f, -96.0f}, {588.0f, 128.0f}));
  box.GetComponent<platform::Image>()->raycastTarget = false;
  hint.pnlPlacementHint = box;
  Widgets::Label(scene, "txtHint", &box, Anchoring::Fractions(0.04f, 0.0f, 0.96f, 1.0f), "Drag a unit onto a blue tile",
                 TypeScale::TEXT);
  return hint;
}

struct GroupCommand {
  const char* button;
  UnitTypes kind;  // NONE selects nobody, ALL everybody

  // A kind's button is captioned with the kind's plural.
  const char* Caption() const {
    if (const UnitKind* named = UnitKinds::Find(kind)) return named->plural;
    return kind == UnitTypes::ALL ? "All" : "None";
  }
};
const GroupCommand kGroupCommands[] = {
    {"btSelectAll", UnitTypes::ALL},           {"btSelectArchers", UnitTypes::ARCHER},
    {"btSelectInfantry", UnitTypes::INFANTRY}, {"btSelectPikemen", UnitTypes::PIKEMAN},
    {"btSelectCavalry", UnitTypes::CAVALRY},   {"btSelectNone", UnitTypes::NONE},
};

// During the battle, where the purchase panel stood: which of the player's units show their health bars. Upright
// the buttons stand in a row under the board; turned, in two columns beside it.
void BuildSelectionBar(platform::Scene& scene, GameObject& panel, const BattleScreenWiring& wiring) {
  GameObject& bar = Widgets::Box(scene, "pnlSelectionBar", &panel,
                                 {{0.0f, 0.0f}, {1.0f, 0.0f}, {24.0f, 348.0f}, {-24.0f, 608.0f}}, ScreenColours::PANEL);
  Widgets::InLandscape(bar, {{0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 24.0f}, {564.0f, 640.0f}});
  Widgets::InNearlySquareLandscape(bar, {{0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 24.0f}, {424.0f, 640.0f}});
  GameObject& title = *Widgets::Label(scene, "txtTitle", &bar, Anchoring::Fractions(0.0f, 0.72f, 1.0f, 0.98f),
                                      "Show health bars of", TypeScale::CAPTION)
                           .GetGameObject();
  Widgets::InLandscape(title, Anchoring::Fractions(0.0f, 0.89f, 1.0f, 0.99f));
  auto& group = wiring.deskManager->allyUnits->AddComponent<GridPlacementManager>();
  const platform::Ref<GridPlacementManager> commands(&group);
  auto& observer = wiring.canvas->AddComponent<SelectionBarObserver>();
  observer.pnlSelectionBar = bar;
  observer.chosenColour = ScreenColours::PRIMARY;
  observer.choiceColour = ScreenColours::SECONDARY;
  const platform::Ref<SelectionBarObserver> shown(&observer);
  constexpr std::size_t kColumns = 2;
  for (std::size_t i = 0; i < std::size(kGroupCommands); ++i) {
    const GroupCommand& command = kGroupCommands[i];
    const float left = static_cast<float>(i) / static_cast<float>(std::size(kGroupCommands));
    platform::Button& button = Widgets::TextButton(scene, command.button, &bar,
                                                   Anchoring::Fractions(left + 0.005f, 0.05f, left + 0.16f, 0.70f),
                                                   ScreenColours::SECONDARY, command.Caption(), TypeScale::SMALL);
    const float column = static_cast<float>(i % kColumns) * 0.5f;
    const float top = 0.87f - static_cast<float>(i / kColumns) * 0.29f;
    Widgets::InLandscape(*button.GetGameObject(),
                         Anchoring::Fractions(column + 0.02f, top - 0.27f, column + 0.48f, top));
    observer.choices.emplace_back(button.GetComponent<platform::Image>());
    button.onClick.AddListener([commands, shown, kind = command.kind, i] {
      if (shown) shown->Choose(i);
      if (!commands) return;
      if (kind == UnitTypes::ALL)
        commands->SelectAllUnit();
      else if (kind == UnitTypes::NONE)
        commands->SelectNoneUnit();
      else
        commands->SelectWarriors(kind);
    });
  }
}

}  // namespace

// The name is part of the paths by which CameraFraming finds the controls, such as
// "onGame/AllyCount"; the same holds for the names of those controls.
GameObject& BattleScreens::CreatePanel(platform::Scene& scene, GameObject& safeArea) {
  return Widgets::Element(scene, "onGame", &safeArea, kStretch);
}

BattleScreenParts BattleScreens::Build(platform::Scene& scene, GameObject& panel, const BattleScreenWiring& wiring) {
  BattleScreenParts parts;
  // Below every other widget of the zone, so that they keep their own presses; it takes drags on the board only.
  GameObject& dragArea = Widgets::Box(scene, "CameraDragArea", &panel, kStretch, Widgets::CLEAR);
  dragArea.SetLayer(platform::Layers::DEFAULT);
  auto& pan = dragArea.AddComponent<CameraMovement>();
  pan.cameraPos = wiring.mainCamera;

  auto& game = wiring.canvas->AddComponent<OnGame>();
  parts.onGame = &game;
  game.onGame = panel;
  game.onLevel = wiring.onLevel;
  game.battleStateController = wiring.battleStateController;
  game.deskManager = wiring.deskManager;
  game.cameraAnimation = wiring.mainCamera->GetComponent<CameraAnimation>();
  game.pnlUnitSelection = wiring.unitSelection->pnlUnitSelection;
  game.cameraRotater = wiring.cameraRotater;
  game.cameraMovement = pan;
  game.cameraZoomer = wiring.cameraZoomer;

  // Upright the controls lie under the board; turned, at its sides: the sliders and the start on the right, under the
  // enemy's count, the way back on the left, under the player's.
  GameObject& controls = Widgets::Element(scene, "CameraControls", &panel, kStretch);
  game.sliderCameraRotation = Widgets::Slider(scene, "sliderCameraRotation", &controls,
                                              {{0.0f, 0.0f}, {1.0f, 0.0f}, {24.0f, 24.0f}, {-24.0f, 168.0f}}, 0.0f,
                                              ROTATION_MAX, ROTATION_MAX * 0.5f, "Turn the board");
  Widgets::InLandscape(*game.sliderCameraRotation->GetGameObject(),
                       {{1.0f, 0.0f}, {1.0f, 0.0f}, {-564.0f, 208.0f}, {-24.0f, 352.0f}});
  // A nearly square screen upright has no height to spare for the start above the sliders: it stands beside them.
  // Turned, it has less width beside the board: the columns are narrower.
  Widgets::InNearlySquare(*game.sliderCameraRotation->GetGameObject(),
                          {{0.0f, 0.0f}, {1.0f, 0.0f}, {24.0f, 24.0f}, {-448.0f, 168.0f}});
  Widgets::InNearlySquareLandscape(*game.sliderCameraRotation->GetGameObject(),
                                   {{1.0f, 0.0f}, {1.0f, 0.0f}, {-424.0f, 208.0f}, {-24.0f, 352.0f}});
  game.sliderCameraZoomer = Widgets::Slider(scene, "sliderCameraZoomer", &controls,
                                            {{0.0f, 0.0f}, {1.0f, 0.0f}, {24.0f, 180.0f}, {-24.0f, 324.0f}}, ZOOM_MIN,
                                            ZOOM_MAX, CameraZoomer::DEFAULT_FIELD_OF_VIEW, "Zoom");
  // Its value is the field of view, which narrows as the board comes closer: to the right is closer.
  game.sliderCameraZoomer->SetReversed(true);
  Widgets::InLandscape(*game.sliderCameraZoomer->GetGameObject(),
                       {{1.0f, 0.0f}, {1.0f, 0.0f}, {-564.0f, 376.0f}, {-24.0f, 520.0f}});
  Widgets::InNearlySquare(*game.sliderCameraZoomer->GetGameObject(),
                          {{0.0f, 0.0f}, {1.0f, 0.0f}, {24.0f, 180.0f}, {-448.0f, 324.0f}});
  Widgets::InNearlySquareLandscape(*game.sliderCameraZoomer->GetGameObject(),
                                   {{1.0f, 0.0f}, {1.0f, 0.0f}, {-424.0f, 376.0f}, {-24.0f, 520.0f}});
  game.txtAllyUnitCount = Counter(scene, panel, "AllyCount", "Elves", "txtAllyUnitCount", 0.0f, 24.0f, 324.0f);
  game.txtEnemyUnitCount = Counter(scene, panel, "EnemyCount", "Undead", "txtEnemyUnitCount", 1.0f, -324.0f, -24.0f);
  game.btLevelZone =
      Widgets::TextButton(scene, "btLevelZone", &panel, Anchoring::At({0.5f, 1.0f}, {0.0f, -96.0f}, {200.0f, 144.0f}),
                          ScreenColours::SECONDARY, "Level Map", TypeScale::TEXT);
  Widgets::InLandscape(*game.btLevelZone->GetGameObject(),
                       {{0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -384.0f}, {324.0f, -240.0f}});
  game.btStartBattle = Widgets::TextButton(scene, "btStartBattle", &panel, START_BUTTON, ScreenColours::PRIMARY,
                                           "Start Battle", TypeScale::LARGE);
  Widgets::InLandscape(*game.btStartBattle->GetGameObject(), START_BUTTON_TURNED);
  Widgets::InNearlySquare(*game.btStartBattle->GetGameObject(), START_BUTTON_NEARLY_SQUARE);
  Widgets::InNearlySquareLandscape(*game.btStartBattle->GetGameObject(), START_BUTTON_NEARLY_SQUARE_TURNED);
  wiring.canvas->AddComponent<UIGameManager>().btStartBattle = game.btStartBattle;
  BuildSelectionBar(scene, panel, wiring);
  BattlePaceScreen::Build(scene, panel, wiring);
  parts.onGameEnd = &BuildGameEnd(scene, panel, wiring);
  game.unspentGoldQuestion = BuildUnspentGoldQuestion(scene, panel, wiring);
  game.placementHint = BuildPlacementHint(scene, panel, wiring);
  return parts;
}

}  // namespace content
