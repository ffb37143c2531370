

/*
 * Builds the card that shows one unit's figures: a component on an object of its own, and a panel
 * of labels that it fills. The two are apart, so the component can be active while the panel is
 * hidden. Build first copies the wiring into the component, then makes the labels and stores each
 * in its field, and last gives the card to the unit buttons.
 */
#include "content/UnitInfoLayout.h"

#include <iterator>

#include "board/ButtonDragManager.h"
#include "board/DeskManager.h"
#include "board/DummyUnitCreation.h"
#include "board/UnitInfoCard.h"
#include "content/ScreenColours.h"
#include "content/TypeScale.h"
#include "content/Widgets.h"
#include "core/GameLayers.h"
#include "core/Tags.h"
#include "economy/UpgradeManager.h"
#include "platform/Image.h"

namespace content {

namespace {

using platform::GameObject;

// One line of the card: `row` and `value` are names of scene objects, `title` is the caption the
// player reads, and `text` points to the card's field that receives the value label.
struct FigureRow {
  const char* row;
  const char* title;
  const char* value;
  platform::Ref<platform::Text> UnitInfoCard::*text;
};
// Listed from top to bottom as the card shows them. Seven rows fill the panel: an eighth would
// have its top at 0.044 of the height and its bottom at -0.044, below the panel's edge.
const FigureRow kFigureRows[] = {
    {"Health", "Health", "txtHealth", &UnitInfoCard::txtHealth},
    {"Damage", "Damage", "txtDamage", &UnitInfoCard::txtDamage},
    {"SecondsBetweenBlows", "Between blows", "txtSecondsBetweenBlows", &UnitInfoCard::txtSecondsBetweenBlows},
    {"DamagePerSecond", "Damage per second", "txtDamagePerSecond", &UnitInfoCard::txtDamagePerSecond},
    {"AttackRange", "Attack range", "txtAttackRange", &UnitInfoCard::txtAttackRange},
    {"MovementSpeed", "Movement speed", "txtMovementSpeed", &UnitInfoCard::txtMovementSpeed},
    {"Price", "Price", "txtPrice", &UnitInfoCard::txtPrice},
};

}  // namespace

UnitInfoCard& UnitInfoLayout::Build(platform::Scene& scene, const UnitInfoWiring& wiring) {
  GameObject& object = scene.CreateObject("UnitInfoCard");
  object.SetTag(Tags::UNIT_INFO_CARD);
  // Inactive until every reference is set, so that the component does not start half wired;
  // switched on at the end of Build.
  object.SetActive(false);
  auto& card = object.AddComponent<UnitInfoCard>();
  card.deskManager = wiring.deskManager;
  card.upgradeManager = wiring.upgradeManager;
  card.dummyUnitCreation = wiring.dummyUnitCreation;
  card.pnlUnitSelection = wiring.pnlUnitSelection;

  // On "UiX" and hit-tested, so a press on the card only hides it and never reaches a unit below.
  GameObject& panel = Widgets::Box(scene, "pnlUnitInfo", wiring.safeArea,
                                   {{0.5f, 1.0f}, {0.5f, 1.0f}, {-440.0f, -820.0f}, {440.0f, -240.0f}},
                                   ScreenColours::CARD, GameLayers::UIX);
  card.pnlUnitInfo = panel;
  platform::Text& name = Widgets::Label(scene, "txtName", &panel, Anchoring::Fractions(0.05f, 0.86f, 0.95f, 0.98f), "",
                                        TypeScale::LARGE, GameLayers::UIX);
  name.color = ScreenColours::GOLD_TEXT;
  card.txtName = name;
  card.txtRole = Widgets::Label(scene, "txtRole", &panel, Anchoring::Fractions(0.05f, 0.75f, 0.95f, 0.86f), "",
                                TypeScale::CAPTION, GameLayers::UIX);
  for (std::size_t i = 0; i < std::size(kFigureRows); ++i) {
    const FigureRow& figure = kFigureRows[i];
    // Rows are 0.098 of the panel's height apart and 0.088 high, which leaves a gap of 0.01. The
    // first spans 0.642 to 0.73 and the seventh 0.054 to 0.142.
    const float top = 0.73f - 0.098f * static_cast<float>(i);
    GameObject& row = Widgets::Box(scene, figure.row, &panel, Anchoring::Fractions(0.04f, top - 0.088f, 0.96f, top),
                                   ScreenColours::ROW, GameLayers::UIX);
    // The row lets a press through to the panel behind it, which is the one meant to take it.
    row.GetComponent<platform::Image>()->raycastTarget = false;
    Widgets::Label(scene, "Name", &row, Anchoring::Fractions(0.02f, 0.0f, 0.5f, 1.0f), figure.title, TypeScale::CAPTION,
                   GameLayers::UIX);
    card.*figure.text = Widgets::Label(scene, figure.value, &row, Anchoring::Fractions(0.5f, 0.0f, 0.98f, 1.0f), "",
                                       TypeScale::CAPTION, GameLayers::UIX);
  }
  panel.SetActive(false);

  // The selection panel must be given and its buttons already made, as one added later would not
  // get the card. Children without the drag component are passed over.
  for (const auto& button : wiring.pnlUnitSelection->Children())
    if (auto* drag = button->GetComponent<ButtonDragManager>()) drag->unitInfoCard = card;
  object.SetActive(true);
  return card;
}

}  // namespace content
