#include "content/LastArmyLayout.h"

#include "board/DeskManager.h"
#include "board/LastArmyManager.h"
#include "content/ScreenColours.h"
#include "content/Widgets.h"

namespace content {

LastArmyManager& LastArmyLayout::Build(platform::Scene& scene, platform::GameObject& gamePanel, DeskManager& desk,
                                       platform::GameObject& pnlUnitSelection) {
  platform::Button& button = Widgets::TextButton(scene, "btLastArmy", &gamePanel,
                                                 Anchoring::At({0.5f, 1.0f}, {0.0f, -264.0f}, {400.0f, 144.0f}),
                                                 ScreenColours::SECONDARY, "Last Army", 48.0f);
  // Turned, in the right column under the enemy's count.
  Widgets::InLandscape(*button.GetGameObject(), {{1.0f, 1.0f}, {1.0f, 1.0f}, {-564.0f, -384.0f}, {-24.0f, -240.0f}});
  button.GetGameObject()->SetActive(false);

  platform::GameObject& object = scene.CreateObject("LastArmy");
  object.SetActive(false);
  auto& manager = object.AddComponent<LastArmyManager>();
  manager.deskManager = desk;
  manager.btLastArmy = button;
  manager.pnlUnitSelection = pnlUnitSelection;
  object.SetActive(true);
  return manager;
}

}  // namespace content
