#include "screens/UIGameManager.h"

#include <vector>

#include "battle/UnitManager.h"
#include "platform/Scene.h"
#include "screens/ZoneScreen.h"

void UIGameManager::OnStart() { ZoneScreen::Listen(btStartBattle, this, &UIGameManager::ReviveUnits); }

void UIGameManager::ReviveUnits() {
  std::vector<platform::GameObject*> units;
  GetScene().FindAllWithTag("Unit", units);
  for (const platform::GameObject* unit : units)
    if (auto* manager = unit->GetComponent<UnitManager>()) manager->isDeath = false;
}
