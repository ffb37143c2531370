#include "content/EconomyLayout.h"

#include <iterator>
#include <memory>
#include <string>

#include "board/ButtonDragManager.h"
#include "board/DeskManager.h"
#include "board/DummyUnitCreation.h"
#include "board/UnitSelection.h"
#include "content/SoundClips.h"
#include "content/Widgets.h"
#include "content/ZonePlacements.h"
#include "core/GameDataController.h"
#include "core/Tags.h"
#include "economy/BlueGold.h"
#include "economy/EffectManageer.h"
#include "economy/GoldManager.h"
#include "economy/OnDragArea.h"
#include "economy/OnUpgrade.h"
#include "economy/UIGold.h"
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

const glm::vec4 kPanel(0.12f, 0.12f, 0.16f, 0.85f);
const glm::vec4 kUnitButton(0.16f, 0.42f, 0.85f, 1.0f);
const glm::vec4 kSell(0.75f, 0.12f, 0.10f, 0.6f);
const glm::vec4 kCoin(0.35f, 0.65f, 1.0f, 1.0f);
const glm::vec4 kBuyButton(0.30f, 0.55f, 0.25f, 1.0f);
const glm::vec4 kRow(0.10f, 0.10f, 0.12f, 0.75f);
const glm::vec4 kGround(0.28f, 0.42f, 0.22f, 1.0f);

// Wide enough that a drop anywhere off the board, up to the horizon the camera sees, lands on it.
constexpr float kGroundSize = 140.0f;
// Below the tiles' tops, so a ray over a tile always reaches the tile first.
constexpr float kGroundTop = -0.3f;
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
  ground.localPosition = {0.0f, kGroundTop, 0.0f};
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
};
// In the order of their prices.
constexpr UnitButton kUnitButtons[] = {
    {"btInfantary", "Infantry", "txtInfantary", UnitTypes::INFANTRY},
    {"btPikeman", "Pikeman", "txtPikeman", UnitTypes::PIKEMAN},
    {"btArcher", "Archer", "txtArcher", UnitTypes::ARCHER},
    {"btCavalry", "Cavalry", "txtCavalry", UnitTypes::CAVALRY},
};

// The panel and its buttons lie on "UiX": a press held over them never moves a unit on the board below.
void BuildUnitPurchasePanel(platform::Scene& scene, GameObject& safeArea, UnitSelection& selection,
                            DummyUnitCreation& creation) {
  GameObject& panel = Widgets::Box(scene, "pnlUnitSelection", &safeArea,
                                   {{0.02f, 0.0f}, {0.98f, 0.0f}, {0.0f, 340.0f}, {0.0f, 560.0f}}, kPanel, Layers::UIX);
  selection.pnlUnitSelection = panel;
  for (std::size_t i = 0; i < std::size(kUnitButtons); ++i) {
    const UnitButton& unit = kUnitButtons[i];
    const float left = static_cast<float>(i) * 0.25f;
    platform::Button& button =
        Widgets::Button(scene, unit.button, &panel, Anchoring::Fractions(left + 0.01f, 0.06f, left + 0.24f, 0.94f),
                        kUnitButton, Layers::UIX);
    GameObject& object = *button.GetGameObject();
    auto& drag = object.AddComponent<ButtonDragManager>();
    drag.dummyUnitCreation = creation;
    drag.unitType = unit.unitType;
    Widgets::Label(scene, "Title", &object, Anchoring::Fractions(0.0f, 0.5f, 1.0f, 1.0f), unit.title, 40.0f,
                   Layers::UIX);
    platform::Text& price = Widgets::Label(scene, unit.price, &object, Anchoring::Fractions(0.0f, 0.0f, 1.0f, 0.5f), "",
                                           48.0f, Layers::UIX);
    const std::size_t slot = UnitKinds::OrInfantry(unit.unitType).slot;
    selection.*kSelectionButtons[slot] = button;
    selection.*kSelectionPriceTexts[slot] = price;
  }
  panel.SetActive(false);
}

// Only a sign: the ray of a drop passes through it to the ground around the board.
GameObject& BuildDestroyPanel(platform::Scene& scene, GameObject& safeArea) {
  GameObject& panel =
      Widgets::Box(scene, "pnlDummyUnitDestroy", &safeArea, Anchoring::Fractions(0.1f, 0.79f, 0.9f, 0.87f), kSell);
  panel.GetComponent<platform::Image>()->raycastTarget = false;
  Widgets::Label(scene, "txtSell", &panel, Widgets::STRETCH, "Drop off the board to sell", 44.0f);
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
  auto& image = coin.AddComponent<platform::Image>();
  image.color = kCoin;
  image.raycastTarget = false;
  coin.AddComponent<platform::SoundSource>().clip = SoundClips::Coin();
  coin.AddComponent<BlueGold>();
  effect.blueGoldPrefab = coin;
}

struct PropertyRow {
  const char* row;
  const char* name;
  platform::Ref<platform::Button> OnUpgrade::*button;
  platform::Ref<platform::Text> OnUpgrade::*value;
  platform::Ref<platform::Text> OnUpgrade::*price;
  const char* buttonName;
  const char* valueName;
  const char* priceName;
};
const PropertyRow kPropertyRows[] = {
    {"AttackDamage", "Attack Damage", &OnUpgrade::btAttackDamage, &OnUpgrade::txtAttackDamage,
     &OnUpgrade::txtAttackDamagePrice, "btAttackDamage", "txtAttackDamage", "txtAttackDamagePrice"},
    {"AttackSpeed", "Attack Speed", &OnUpgrade::btAttackSpeed, &OnUpgrade::txtAttackSpeed,
     &OnUpgrade::txtAttackSpeedPrice, "btAttackSpeed", "txtAttackSpeed", "txtAttackSpeedPrice"},
    {"AttackRange", "Attack Range", &OnUpgrade::btAttackRange, &OnUpgrade::txtAttackRange,
     &OnUpgrade::txtAttackRangePrice, "btAttackRange", "txtAttackRange", "txtAttackRangePrice"},
    {"Health", "Health", &OnUpgrade::btHealth, &OnUpgrade::txtHealth, &OnUpgrade::txtHealthPrice, "btHealth",
     "txtHealth", "txtHealthPrice"},
    {"MovementSpeed", "Movement Speed", &OnUpgrade::btMovementSpeed, &OnUpgrade::txtMovementSpeed,
     &OnUpgrade::txtMovementSpeedPrice, "btMovementSpeed", "txtMovementSpeed", "txtMovementSpeedPrice"},
};

// No background of its own, so the warning box, which lies below it, still shows through.
GameObject& BuildBlacksmithPanel(platform::Scene& scene, GameObject& safeArea, OnUpgrade& panel,
                                 UpgradeManager& upgrades) {
  GameObject& root = Widgets::Element(scene, "onBlacksmith", &safeArea, Widgets::STRETCH);
  panel.txtTitle = Widgets::Label(scene, "txtTitle", &root, Anchoring::Fractions(0.1f, 0.86f, 0.9f, 0.92f), "", 64.0f);
  panel.btPrevious = Widgets::TextButton(scene, "btPrevious", &root, Anchoring::Fractions(0.03f, 0.62f, 0.2f, 0.7f),
                                         kUnitButton, "<", 64.0f);
  panel.btNext = Widgets::TextButton(scene, "btNext", &root, Anchoring::Fractions(0.8f, 0.62f, 0.97f, 0.7f),
                                     kUnitButton, ">", 64.0f);
  GameObject& dragArea =
      Widgets::Box(scene, "DragArea", &root, Anchoring::Fractions(0.22f, 0.5f, 0.78f, 0.85f), Widgets::CLEAR);
  dragArea.AddComponent<OnDragArea>().upgradeManager = upgrades;

  for (std::size_t i = 0; i < std::size(kPropertyRows); ++i) {
    const PropertyRow& property = kPropertyRows[i];
    const float top = 0.42f - 0.07f * static_cast<float>(i);
    GameObject& row =
        Widgets::Box(scene, property.row, &root, Anchoring::Fractions(0.04f, top - 0.06f, 0.96f, top), kRow);
    row.GetComponent<platform::Image>()->raycastTarget = false;
    Widgets::Label(scene, "Name", &row, Anchoring::Fractions(0.0f, 0.0f, 0.4f, 1.0f), property.name, 40.0f);
    panel.*property.value =
        Widgets::Label(scene, property.valueName, &row, Anchoring::Fractions(0.4f, 0.0f, 0.7f, 1.0f), "", 40.0f);
    platform::Button& buy =
        Widgets::Button(scene, property.buttonName, &row, Anchoring::Fractions(0.72f, 0.1f, 1.0f, 0.9f), kBuyButton);
    panel.*property.button = buy;
    panel.*property.price = Widgets::Label(scene, property.priceName, buy.GetGameObject(), Widgets::STRETCH, "", 40.0f);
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
  parts.dummyUnitCreation->layerMask = platform::Layers::GetMask({"Default"});
  parts.dummyUnitCreation->pnlDummyUnitDestroy = BuildDestroyPanel(scene, safeArea);
  BuildGround(scene);

  parts.unitSelection = &canvas.AddComponent<UnitSelection>();
  parts.unitSelection->deskManager = desk;
  BuildUnitPurchasePanel(scene, safeArea, *parts.unitSelection, *parts.dummyUnitCreation);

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
