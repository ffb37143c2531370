/*
 * Builds the button that buys the ghost army and the board object that holds the ghosts, then
 * wires both to a GhostArmy component.
 */
#include "content/GhostArmyLayout.h"

#include "board/DeskManager.h"
#include "board/GhostArmy.h"
#include "content/LastArmyLayout.h"
#include "content/ScreenColours.h"
#include "content/TypeScale.h"
#include "content/Widgets.h"

namespace content {

GhostArmy& GhostArmyLayout::Build(platform::Scene& scene, platform::GameObject& gamePanel, DeskManager& desk,
                                  platform::GameObject& pnlUnitSelection) {
  platform::Button& button = Widgets::TextButton(scene, "btBuyGhostArmy", &gamePanel, LastArmyLayout::PLACE,
                                                 ScreenColours::PRIMARY, "Buy Army", TypeScale::BODY);
  LastArmyLayout::PlaceTurned(*button.GetGameObject());

  // Sharing the ally units' parent puts the ghosts in the same local space; allyUnits must already
  // be set and have a parent.
  platform::GameObject& board = *desk.allyUnits->Parent();
  platform::GameObject& object = scene.CreateObject("GhostUnits", &board);
  // Off until the fields are set, so activation finds them filled.
  object.SetActive(false);
  auto& ghosts = object.AddComponent<GhostArmy>();
  ghosts.deskManager = desk;
  ghosts.ghostUnits = object;
  ghosts.btBuyGhostArmy = button;
  ghosts.pnlUnitSelection = pnlUnitSelection;
  object.SetActive(true);
  return ghosts;
}

}  // namespace content
