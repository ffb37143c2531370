
/*
 * Builds the Last Army button, hidden, and a separate scene object whose manager is wired to it.
 */
#include "content/LastArmyLayout.h"

#include "board/DeskManager.h"
#include "board/LastArmyManager.h"
#include "content/ScreenColours.h"
#include "content/TypeScale.h"
#include "content/Widgets.h"

namespace content {

void LastArmyLayout::PlaceTurned(platform::GameObject& button) {
  // Both turned layouts keep the top right anchor, the right edge and the 144 height; only the
  // width changes: 564 - 24 = 540 here, 400 when nearly square, against 300 in PLACE.
  Widgets::InLandscape(button, {{1.0f, 1.0f}, {1.0f, 1.0f}, {-564.0f, -384.0f}, {-24.0f, -240.0f}});
  Widgets::InNearlySquareLandscape(button, {{1.0f, 1.0f}, {1.0f, 1.0f}, {-424.0f, -384.0f}, {-24.0f, -240.0f}});
}

LastArmyManager& LastArmyLayout::Build(platform::Scene& scene, platform::GameObject& gamePanel, DeskManager& desk,
                                       platform::GameObject& pnlUnitSelection) {
  platform::Button& button = Widgets::TextButton(scene, "btLastArmy", &gamePanel, PLACE, ScreenColours::SECONDARY,
                                                 "Last Army", TypeScale::BODY);
  PlaceTurned(*button.GetGameObject());
  button.GetGameObject()->SetActive(false);

  platform::GameObject& object = scene.CreateObject("LastArmy");
  object.SetActive(false);
  auto& manager = object.AddComponent<LastArmyManager>();
  manager.deskManager = desk;
  manager.btLastArmy = button;
  manager.pnlUnitSelection = pnlUnitSelection;
  // GameScene::Build sets battleReplay and ghostArmy after this returns, so code run by this
  // activation can't rely on them.
  object.SetActive(true);
  return manager;
}

}  // namespace content
