/*
 * Binds the start button once, on start; each click then searches the scene by tag afresh, so
 * units placed since the last click are included.
 */
#include "screens/UIGameManager.h"

#include <vector>

#include "battle/UnitManager.h"
#include "core/Tags.h"
#include "platform/Scene.h"
#include "screens/ZoneScreen.h"

void UIGameManager::OnStart() { ZoneScreen::Listen(btStartBattle, this, &UIGameManager::ReviveUnits); }

void UIGameManager::ReviveUnits() {
  std::vector<platform::GameObject*> units;
  GetScene().FindAllWithTag(Tags::UNIT, units);
  for (const platform::GameObject* unit : units)
    if (auto* manager = unit->GetComponent<UnitManager>()) manager->isDeath = false;
}
