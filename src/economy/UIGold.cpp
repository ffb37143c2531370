/*
 * Switches each display through its text's parent object, starting with blue gold shown and red
 * gold hidden until the game zone is reached.
 */
#include "economy/UIGold.h"

#include <string>

#include "platform/GameObject.h"

void UIGold::OnStart() {
  ShowDisplay(txtBlueGold, true);
  ShowDisplay(txtRedGold, false);
}

void UIGold::SetRedGold(int value) { txtRedGold->text = std::to_string(value); }

void UIGold::OnGameZoneReach(std::shared_ptr<TableData>) { ShowDisplay(txtRedGold, true); }

void UIGold::OnLevelZoneReach() { ShowDisplay(txtRedGold, false); }

void UIGold::ShowDisplay(const platform::Ref<platform::Text>& text, bool shown) {
  text->GetGameObject()->Parent()->SetActive(shown);
}
