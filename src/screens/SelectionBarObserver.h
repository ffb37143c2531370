// Shows the bar of group commands while a battle is fought: its buttons select the player's units by kind, all or
// none, and a selected unit shows its health bar. The button last pressed stands out, so the bar says which choice is
// on; a new battle starts with none.
#pragma once

#include "battle/IBattleEnd.h"
#include "battle/IBattleStart.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

#include <glm/vec4.hpp>
#include <vector>

class SelectionBarObserver final : public platform::Component,
                                   public BattleState::Interfaces::IBattleStart,
                                   public BattleState::Interfaces::IBattleEnd {
 public:
  platform::Ref<platform::GameObject> pnlSelectionBar;
  // The backgrounds of the bar's buttons, in their order, and their colours when chosen or not.
  std::vector<platform::Ref<platform::Image>> choices;
  glm::vec4 chosenColour{1.0f};
  glm::vec4 choiceColour{1.0f};

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBattleStart() override;
  void OnBattleEnd(bool isVictory) override;
  // The choice at `index` is on; any other index puts every choice off.
  void Choose(std::size_t index);

  void VisitReferences(platform::RefVisitor& visit) override { visit(pnlSelectionBar)(choices); }
};
