

#include "content/EconomyLayout.h"

#include <iterator>
#include <memory>
#include <string>

#include "board/ButtonDragManager.h"
#include "board/DeskManager.h"
#include "board/DummyUnitCreation.h"
#include "board/UnitButtonLook.h"
#include "board/UnitSelection.h"
#include "content/ScreenColours.h"
#include "content/SoundClips.h"
#include "content/TypeScale.h"
#include "content/Widgets.h"
#include "content/ZonePlacements.h"
#include "core/GameDataController.h"
#include "core/GameLayers.h"
#include "core/Tags.h"
#include "economy/BlueGold.h"
#include "economy/CoinArc.h"
#include "economy/EffectManageer.h"
#include "economy/GoldManager.h"
#include "economy/OnDragArea.h"
#include "economy/OnUpgrade.h"
#include "economy/UIGold.h"
#include "economy/UpgradeKinds.h"
#include "economy/UpgradeManager.h"
#include "platform/BoxCollider.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Rotations.h"
#include "platform/SoundSource.h"
#include "platform/Visual.h"

namespace content {

namespace {

using platform::GameObject;
using platform::Layers;

const glm::vec4 kGround(0.28f, 0.42f, 0.22f, 1.0f);

// Wide enough that a drop anywhere off the board, up to the horizon the camera sees, lands on it.
constexpr float kGroundSize = 140.0f;
constexpr float kGroundThickness = 0.2f;

GameObject& CreateInactive(platform::Scene& scene, const char* name,
                           std::string_view tag = platform::GameObject::UNTAGGED) {
  GameObject& object = scene.CreateObject(name);
  object.SetTag(std::string(tag));
  object.SetActive(false);
  return object;
}

// A drop over something that is not a tile sells a moved unit and cancels a new one; this is what lies around
// the board.
void BuildGround(platform::Scene& scene) {
  GameObject& ground = scene.CreateObject("Ground");
  ground.localPosition = {0.0f, ZonePlacements::GROUND_TOP, 0.0f};
  auto& box = ground.AddComponent<platform::BoxCollider>();
  box.size = {kGroundSize, kGroundThickness, kGroundSize};
  box.center = {0.0f, -kGroundThickness / 2.0f, 0.0f};
  GameObject& surface = scene.CreateObject("Surface", &ground);
  surface.localScale = {kGroundSize, 1.0f, kGroundSize};
  auto& visual = surface.AddComponent<platform::Visual>();
  visual.mesh = "tile";
  visual.colour = kGround;
}

struct UnitButton {
  const char* button;
  const char* title;
  const char* price;
  UnitTypes unitType;
  platform::GameObject* UnitTemplateSet::*model;
};
// In the order of their prices.
constexpr UnitButton kUnitButtons[] = {
    {"btInfantary", "Infantry", "txtInfantary", UnitTypes::INFANTRY, &UnitTemplateSet::infantryElf},
    {"btPikeman", "Pikeman", "txtPikeman", UnitTypes::PIKEMAN, &UnitTemplateSet::pikemanElf},
    {"btArcher", "Archer", "txtArcher", UnitTypes::ARCHER, &UnitTemplateSet::archerElf},
    {"btCavalry", "Cavalry", "txtCavalry", UnitTypes::CAVALRY, &UnitTemplateSet::cavalryElf},
};

// The panel and its buttons lie on "UiX": a press held over them never moves a unit on the board below.
void BuildUnitPurchasePanel(platform::Scene& scene, GameObject& safeArea, UnitSelection& selection,
                            DummyUnitCreation& creation, DeskManager& desk, const UnitTemplateSet& units) {
  // Upright a row under the board, above the sliders; turned, a square of four at the board's left.
  GameObject& panel = Widgets::Box(scene, "pnlUnitSelection", &safeArea,
                                   {{0.0f, 0.0f}, {1.0f, 0.0f}, {24.0f, 348.0f}, {-24.0f, 588.0f}},
                                   ScreenColours::PANEL, GameLayers::UIX);
  Widgets::InLandscape(panel, {{0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 24.0f}, {564.0f, 504.0f}});
  Widgets::InNearlySquareLandscape(panel, {{0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 24.0f}, {424.0f, 504.0f}});
  selection.pnlUnitSelection = panel;
  for (std::size_t i = 0; i < std::size(kUnitButtons); ++i) {
    const UnitButton& unit = kUnitButtons[i];
    const float left = static_cast<float>(i) * 0.25f;
    platform::Button& button =
        Widgets::Button(scene, unit.button, &panel, Anchoring::Fractions(left + 0.01f, 0.06f, left + 0.24f, 0.94f),
                        ScreenColours::UNIT, GameLayers::UIX);
    GameObject& object = *button.GetGameObject();
    const float column = static_cast<float>(i % 2) * 0.5f;
    const float row = i < 2 ? 0.5f : 0.0f;
    Widgets::InLandscape(object, Anchoring::Fractions(column + 0.02f, row + 0.03f, column + 0.48f, row + 0.47f));
    auto& drag = object.AddComponent<ButtonDragManager>();
    drag.dummyUnitCreation = creation;
    drag.unitType = unit.unitType;
    // The portrait above, the name under it and the price at the foot.
    Widgets::Portrait(scene, &object, Anchoring::Fractions(0.06f, 0.45f, 0.94f, 0.97f), units.*unit.model,
                      GameLayers::UIX);
    Widgets::Label(scene, "Title", &object, Anchoring::Fractions(0.0f, 0.23f, 1.0f, 0.47f), unit.title, TypeScale::TEXT,
                   GameLayers::UIX);
    platform::Text& price = Widgets::Label(scene, unit.price, &object, Anchoring::Fractions(0.2f, 0.0f, 1.0f, 0.27f),
                                           "", TypeScale::BODY, GameLayers::UIX);
    Widgets::Coin(scene, &object, Anchoring::At({0.5f, 0.135f}, {-72.0f, 0.0f}, {44.0f, 44.0f}),
                  ScreenColours::RED_COIN, GameLayers::UIX);
    object.AddComponent<UnitButtonLook>().deskManager = desk;
    const std::size_t slot = UnitKinds::OrInfantry(unit.unitType).slot;
    selection.*kSelectionButtons[slot] = button;
    selection.*kSelectionPriceTexts[slot] = price;
  }
  panel.SetActive(false);
}

// Only a sign: the ray of a drop passes through it to the ground around the board.
GameObject& BuildDestroyPanel(platform::Scene& scene, GameObject& safeArea) {
  // Off the board, as it says, where a drop sells, and clear of the buttons there, which would take the drop:
  // above the board's far edge on the left upright; turned, at the top between the two sides' counts.
  GameObject& panel =
      Widgets::Box(scene, "pnlDummyUnitDestroy", &safeArea,
                   {{0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -380.0f}, {720.0f, -250.0f}}, ScreenColours::SELL);
  Widgets::InLandscape(panel, Anchoring::At({0.5f, 1.0f}, {0.0f, -96.0f}, {760.0f, 110.0f}));
  // A nearly square screen has less room: upright just under the counts, turned narrower.
  Widgets::InNearlySquare(panel, {{0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -340.0f}, {720.0f, -232.0f}});
  Widgets::InNearlySquareLandscape(panel, Anchoring::At({0.5f, 1.0f}, {0.0f, -96.0f}, {540.0f, 110.0f}));
  panel.GetComponent<platform::Image>()->raycastTarget = false;
  Widgets::Label(scene, "txtSell", &panel, Widgets::STRETCH, "Drop off the board to sell", TypeScale::TEXT);
  panel.SetActive(false);
  return panel;
}

void BuildCollectEffect(platform::Scene& scene, GameObject& canvas, const UIGold& gold, EffectManageer& effect) {
  // Over the whole screen and after every other widget, so coins fly above them all.
  GameObject& flights = Widgets::Element(scene, "CoinEffects", &canvas, Widgets::STRETCH);
  effect.canvasEffectParent = flights;
  effect.blueGoldPanel = gold.txtBlueGold->GetGameObject()->Parent();
  for (float x : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f})
    effect.blueGoldPoints.emplace_back(
        Widgets::Element(scene, "BlueGoldPoint", &flights, Anchoring::Fractions(x, 0.5f, x, 0.5f)));

  GameObject& coin = scene.CreateTemplate("BlueGoldCoin");
  coin.SetLayer(Layers::UI);
  auto& rect = coin.AddComponent<platform::RectTransform>();
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  rect.offsetMin = {-24.0f, -24.0f};
  rect.offsetMax = {24.0f, 24.0f};
  coin.AddComponent<platform::SoundSource>().clip = SoundClips::Coin();
  auto& flight = coin.AddComponent<BlueGold>();
  auto& arc = coin.AddComponent<CoinArc>();
  arc.coin = flight;
  arc.face =
      Widgets::Coin(scene, &coin, Widgets::STRETCH, ScreenColours::BLUE_COIN).GetComponent<platform::RectTransform>();
  effect.blueGoldPrefab = coin;
}

struct PropertyRow {
  const char* row;
  UpgradeTypes type;
  const char* icon;
  glm::vec4 iconColour;
  platform::Ref<platform::Button> OnUpgrade::*button;
  platform::Ref<platform::Text> OnUpgrade::*value;
  platform::Ref<platform::Text> OnUpgrade::*price;
  const char* buttonName;
  const char* valueName;
  const char* priceName;
};
const PropertyRow kPropertyRows[] = {
    {"AttackDamage", UpgradeTypes::ATTACK_DAMAGE, "\u2694", ScreenColours::STEEL, &OnUpgrade::btAttackDamage,
     &OnUpgrade::txtAttackDamage, &OnUpgrade::txtAttackDamagePrice, "btAttackDamage", "txtAttackDamage",
     "txtAttackDamagePrice"},
    {"AttackSpeed", UpgradeTypes::ATTACK_SPEED, "\u26a1", ScreenColours::GOLD_TEXT, &OnUpgrade::btAttackSpeed,
     &OnUpgrade::txtAttackSpeed, &OnUpgrade::txtAttackSpeedPrice, "btAttackSpeed", "txtAttackSpeed",
     "txtAttackSpeedPrice"},
    {"AttackRange", UpgradeTypes::ATTACK_RANGE, "\u25ce", ScreenColours::STEEL, &OnUpgrade::btAttackRange,
     &OnUpgrade::txtAttackRange, &OnUpgrade::txtAttackRangePrice, "btAttackRange", "txtAttackRange",
     "txtAttackRangePrice"},
    {"Health", UpgradeTypes::HEALT, "\u2665", ScreenColours::RED_COIN, &OnUpgrade::btHealth, &OnUpgrade::txtHealth,
     &OnUpgrade::txtHealthPrice, "btHealth", "txtHealth", "txtHealthPrice"},
    {"MovementSpeed", UpgradeTypes::MOVEMENT_SPEED, "\u2192", ScreenColours::LEAF, &OnUpgrade::btMovementSpeed,
     &OnUpgrade::txtMovementSpeed, &OnUpgrade::txtMovementSpeedPrice, "btMovementSpeed", "txtMovementSpeed",
     "txtMovementSpeedPrice"},
};

// The arrow keeps the outer side of its button, the portrait of the kind it leads to the inner side; which kind
// that is, the blacksmith sets as the player pages.
platform::Ref<platform::ModelPicture> ArrowPortrait(platform::Scene& scene, platform::Button& button,
                                                    bool arrowOnLeft) {
  GameObject& object = *button.GetGameObject();
  auto& arrow = *object.Find("Label")->GetComponent<platform::RectTransform>();
  arrow.anchorMin = {arrowOnLeft ? 0.0f : 0.6f, 0.0f};
  arrow.anchorMax = {arrowOnLeft ? 0.4f : 1.0f, 1.0f};
  return Widgets::Portrait(
      scene, &object,
      arrowOnLeft ? Anchoring::Fractions(0.34f, 0.06f, 0.96f, 0.94f) : Anchoring::Fractions(0.04f, 0.06f, 0.66f, 0.94f),
      nullptr);
}

// No background of its own, so the warning box, which lies below it, still shows through.
GameObject& BuildBlacksmithPanel(platform::Scene& scene, GameObject& safeArea, OnUpgrade& panel,
                                 UpgradeManager& upgrades) {
  GameObject& root = Widgets::Element(scene, "onBlacksmith", &safeArea, Widgets::STRETCH);
  GameObject& title = *(panel.txtTitle = Widgets::Label(scene, "txtTitle", &root,
                                                        Anchoring::At({0.5f, 1.0f}, {0.0f, -230.0f}, {900.0f, 100.0f}),
                                                        "", TypeScale::HEADING))
                           ->GetGameObject();
  Widgets::InLandscape(title, Anchoring::At({0.5f, 1.0f}, {0.0f, -72.0f}, {900.0f, 100.0f}));
  // A turned nearly square screen is narrower: the rows close in on the unit on display, so they and the title above
  // them keep to a narrower right column.
  Widgets::InNearlySquareLandscape(title, Anchoring::At({1.0f, 1.0f}, {-344.0f, -72.0f}, {640.0f, 100.0f}));
  // Upright the arrows stand at both sides of the unit on display; turned, side by side in the left column.
  panel.btPrevious =
      Widgets::TextButton(scene, "btPrevious", &root, Anchoring::At({0.0f, 1.0f}, {114.0f, -690.0f}, {180.0f, 144.0f}),
                          ScreenColours::UNIT, "<", TypeScale::HEADING);
  Widgets::InLandscape(*panel.btPrevious->GetGameObject(),
                       {{0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 380.0f}, {174.0f, 524.0f}});
  panel.btNext =
      Widgets::TextButton(scene, "btNext", &root, Anchoring::At({1.0f, 1.0f}, {-114.0f, -690.0f}, {180.0f, 144.0f}),
                          ScreenColours::UNIT, ">", TypeScale::HEADING);
  Widgets::InLandscape(*panel.btNext->GetGameObject(),
                       {{0.0f, 0.0f}, {0.0f, 0.0f}, {198.0f, 380.0f}, {348.0f, 524.0f}});
  panel.imgPrevious = ArrowPortrait(scene, *panel.btPrevious, true);
  panel.imgNext = ArrowPortrait(scene, *panel.btNext, false);
  GameObject& dragArea = Widgets::Box(
      scene, "DragArea", &root, {{0.0f, 0.0f}, {1.0f, 1.0f}, {228.0f, 690.0f}, {-228.0f, -300.0f}}, Widgets::CLEAR);
  Widgets::InLandscape(dragArea, {{0.0f, 0.0f}, {1.0f, 1.0f}, {372.0f, 24.0f}, {-808.0f, -144.0f}});
  Widgets::InNearlySquareLandscape(dragArea, {{0.0f, 0.0f}, {1.0f, 1.0f}, {372.0f, 24.0f}, {-688.0f, -144.0f}});
  dragArea.AddComponent<OnDragArea>().upgradeManager = upgrades;

  // Upright the rows stand two by two above the ways out, low enough to leave the unit on display in sight;
  // turned, one above the other in the right column.
  constexpr float kRowHeight = 150.0f;
  constexpr float kRowStep = 162.0f;
  constexpr std::size_t kColumns = 2;
  const std::size_t lines = (std::size(kPropertyRows) + kColumns - 1) / kColumns;
  for (std::size_t i = 0; i < std::size(kPropertyRows); ++i) {
    const PropertyRow& property = kPropertyRows[i];
    const float left = static_cast<float>(i % kColumns) / kColumns;
    const float linesBelow = static_cast<float>(lines - 1 - i / kColumns);
    const float bottom = 192.0f + linesBelow * kRowStep;
    GameObject& row = Widgets::Box(scene, property.row, &root,
                                   {{left, 0.0f},
                                    {left + 1.0f / kColumns, 0.0f},
                                    {i % kColumns == 0 ? 24.0f : 12.0f, bottom},
                                    {i % kColumns == 0 ? -12.0f : -24.0f, bottom + kRowHeight}},
                                   ScreenColours::ROW);
    const float turnedBottom = 24.0f + static_cast<float>(std::size(kPropertyRows) - 1 - i) * kRowStep;
    Widgets::InLandscape(row,
                         {{1.0f, 0.0f}, {1.0f, 0.0f}, {-784.0f, turnedBottom}, {-24.0f, turnedBottom + kRowHeight}});
    // Upright on a nearly square screen the unit on display stands lower: the rows come down to the foot, the ways out
    // beside the last of them.
    Widgets::InNearlySquare(row, {{left, 0.0f},
                                  {left + 1.0f / kColumns, 0.0f},
                                  {i % kColumns == 0 ? 24.0f : 12.0f, bottom - 168.0f},
                                  {i % kColumns == 0 ? -12.0f : -24.0f, bottom - 168.0f + kRowHeight}});
    Widgets::InNearlySquareLandscape(
        row, {{1.0f, 0.0f}, {1.0f, 0.0f}, {-664.0f, turnedBottom}, {-24.0f, turnedBottom + kRowHeight}});
    row.GetComponent<platform::Image>()->raycastTarget = false;
    Widgets::Label(scene, "Icon", &row, Anchoring::Fractions(0.0f, 0.0f, 0.1f, 1.0f), property.icon, TypeScale::LARGE)
        .color = property.iconColour;
    Widgets::Label(scene, "Name", &row, Anchoring::Fractions(0.1f, 0.0f, 0.42f, 1.0f),
                   UpgradeKindOf(property.type).label, TypeScale::SMALL);
    panel.*property.value = Widgets::Label(scene, property.valueName, &row,
                                           Anchoring::Fractions(0.42f, 0.0f, 0.69f, 1.0f), "", TypeScale::CAPTION);
    platform::Button& buy = Widgets::Button(scene, property.buttonName, &row,
                                            Anchoring::Fractions(0.7f, 0.02f, 1.0f, 0.98f), ScreenColours::PRIMARY);
    panel.*property.button = buy;
    Widgets::Coin(scene, buy.GetGameObject(), Anchoring::At({0.0f, 0.5f}, {44.0f, 0.0f}, {44.0f, 44.0f}),
                  ScreenColours::BLUE_COIN);
    panel.*property.price = Widgets::Label(scene, property.priceName, buy.GetGameObject(),
                                           Anchoring::Fractions(0.3f, 0.0f, 1.0f, 1.0f), "", TypeScale::TEXT);
  }
  root.SetActive(false);
  return root;
}

}  // namespace

EconomyParts EconomyLayout::Build(platform::Scene& scene, const BattlefieldParts& battlefield,
                                  VoGameData::GameDataController& gameDataController) {
  EconomyParts parts;
  GameObject& canvas = *battlefield.interface.canvas;
  GameObject& safeArea = *canvas.Find("SafeArea");
  DeskManager& desk = *battlefield.board.deskManager;
  const UnitTemplateSet& units = battlefield.board.units;
  // The screen components are wired while the interface root is off, as the rest of the interface was, so their
  // creation-time steps find their widgets.
  canvas.SetActive(false);

  GameObject& wallet = CreateInactive(scene, "GoldManager", Tags::GOLD_MANAGER);
  parts.goldManager = &wallet.AddComponent<GoldManager>();
  parts.goldManager->gameDataController = gameDataController;
  parts.goldManager->txtBlueGold = battlefield.interface.uiGold->txtBlueGold;

  GameObject& hand = CreateInactive(scene, "DummyUnitCreation", Tags::DUMMY_UNIT_CREATION);
  parts.dummyUnitCreation = &hand.AddComponent<DummyUnitCreation>();
  parts.dummyUnitCreation->deskManager = desk;
  parts.dummyUnitCreation->dummyUnits = scene.CreateObject("DummyUnits", &hand);
  parts.dummyUnitCreation->pnlDummyUnitDestroy = BuildDestroyPanel(scene, safeArea);
  BuildGround(scene);

  parts.unitSelection = &canvas.AddComponent<UnitSelection>();
  parts.unitSelection->deskManager = desk;
  BuildUnitPurchasePanel(scene, safeArea, *parts.unitSelection, *parts.dummyUnitCreation, desk, units);

  GameObject& blacksmith = CreateInactive(scene, "Blacksmith");
  blacksmith.localPosition = ZonePlacements::BLACKSMITH_STAND;
  // The unit on display faces the camera, which looks along +z at the forge behind it.
  blacksmith.localRotation = platform::Rotations::Euler({0.0f, 180.0f, 0.0f});
  parts.upgradeManager = &blacksmith.AddComponent<UpgradeManager>();
  UpgradeManager& upgrades = *parts.upgradeManager;
  upgrades.gameDataController = gameDataController;
  upgrades.goldManager = parts.goldManager;
  upgrades.infantryElf = units.infantryElf;
  upgrades.pikemanElf = units.pikemanElf;
  upgrades.archerElf = units.archerElf;
  upgrades.cavalryElf = units.cavalryElf;
  parts.onUpgrade = &canvas.AddComponent<OnUpgrade>();
  parts.onUpgrade->upgradeManager = upgrades;
  parts.onUpgrade->buyColour = ScreenColours::PRIMARY;
  parts.onUpgrade->disabledColour = ScreenColours::DISABLED;
  upgrades.onUpgrade = parts.onUpgrade;
  parts.onBlacksmith = &BuildBlacksmithPanel(scene, safeArea, *parts.onUpgrade, upgrades);
  desk.upgradeManager = upgrades;

  parts.effectManageer = &canvas.AddComponent<EffectManageer>();
  BuildCollectEffect(scene, canvas, *battlefield.interface.uiGold, *parts.effectManageer);

  canvas.SetActive(true);
  wallet.SetActive(true);
  hand.SetActive(true);
  blacksmith.SetActive(true);
  return parts;
}

}  // namespace content
