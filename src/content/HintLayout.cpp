#include "content/HintLayout.h"

#include "board/DeskManager.h"
#include "board/GhostArmy.h"
#include "content/ScreenColours.h"
#include "content/TypeScale.h"
#include "content/Widgets.h"
#include "progression/LevelManager.h"
#include "screens/HintOffer.h"
#include "screens/OnGameEnd.h"
#include "screens/OnLevel.h"

namespace content {

HintOffer& HintLayout::Build(platform::Scene& scene, const HintWiring& wiring) {
  auto& offer = wiring.canvas->AddComponent<HintOffer>();
  offer.deskManager = wiring.deskManager;
  offer.levelManager = wiring.levelManager;
  offer.ghostArmy = wiring.ghostArmy;
  offer.battleReplay = wiring.onGameEnd->battleReplay;
  offer.onLevel = wiring.onLevel;
  offer.onGameEnd = wiring.onGameEnd;
  offer.hintArmies = wiring.hintArmies;

  // The scroll's battle button stands alone in the middle of its foot, or on the left with the hint on the right.
  offer.battleAlone = Widgets::PlacementOf(Anchoring::Fractions(0.2f, 0.07f, 0.8f, 0.3f));
  offer.battleBesideHint = Widgets::PlacementOf(Anchoring::Fractions(0.06f, 0.07f, 0.54f, 0.3f));
  offer.btLevelHint = Widgets::TextButton(scene, "btHint", wiring.onLevel->pnlLevelInformation.Get(),
                                          Anchoring::Fractions(0.58f, 0.07f, 0.94f, 0.3f), ScreenColours::SECONDARY,
                                          "Hint", TypeScale::HEADING);
  // Between the advice and the ways on at the panel's foot: on the left, with Share moved from the middle to the
  // right.
  offer.shareAlone = Widgets::PlacementOf(Anchoring::Fractions(0.285f, 0.205f, 0.715f, 0.37f));
  offer.btDefeatHint = Widgets::TextButton(scene, "btHint", wiring.onGameEnd->pnlDefeat.Get(),
                                           Anchoring::Fractions(0.05f, 0.205f, 0.48f, 0.37f), ScreenColours::SECONDARY,
                                           "Hint", TypeScale::BODY);
  offer.btLevelHint->GetGameObject()->SetActive(false);
  offer.btDefeatHint->GetGameObject()->SetActive(false);
  return offer;
}

}  // namespace content
