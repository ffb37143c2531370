/*
 * The drag state is polled late in each frame: the first dragging frame saves every tile visual's
 * colour, later ones repaint from those saved colours, and the first frame without a drag, or
 * disabling, puts them back.
 */
#include "board/PlacementHighlight.h"

#include "board/DeskManager.h"
#include "board/DummyUnitCreation.h"
#include "board/UnitTile.h"
#include "platform/GameObject.h"

void PlacementHighlight::OnLateUpdate() {
  // The destroy panel is up from the first move of a drag, new or placed unit, until its drop.
  const bool dragging = dummyUnitCreation && dummyUnitCreation->pnlDummyUnitDestroy &&
                        dummyUnitCreation->pnlDummyUnitDestroy->ActiveSelf();
  if (!dragging) {
    Restore();
    return;
  }
  // Saved once per drag; saving again would take the tints for the tiles' own colours.
  if (!lit) Begin();
  const bool buying = static_cast<bool>(dummyUnitCreation->spawnedDummyUnitObject);
  const UnitTile* target =
      buying ? dummyUnitCreation->sourceUnitTile.Get() : dummyUnitCreation->sourceUnitTileForExist.Get();
  // Shading starts from the saved colour, so it does not build up: 0.8 at a shade of 0.5 stays 0.4
  // each frame, with alpha unchanged.
  for (auto& [visual, colour] : tiles) {
    if (!visual) continue;
    const auto* tile = visual->GetComponent<UnitTile>();
    if (tile && tile == target)
      visual->colour = targetColour;
    else if (tile && tile->IsFreeAllyTile())
      visual->colour = freeColour;
    else
      visual->colour = glm::vec4(glm::vec3(colour) * othersShade, colour.w);
  }
}

void PlacementHighlight::Begin() {
  lit = true;
  tiles.clear();
  if (!deskManager) return;
  for (const auto& point : deskManager->tilePoints)
    if (point)
      if (auto* visual = point->GetComponent<platform::Visual>()) tiles.emplace_back(visual, visual->colour);
}

void PlacementHighlight::Restore() {
  if (!lit) return;
  lit = false;
  for (auto& [visual, colour] : tiles)
    if (visual) visual->colour = colour;
  tiles.clear();
}
