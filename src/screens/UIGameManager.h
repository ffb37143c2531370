// Clears the death flag of every unit on the board when the start button is pressed.
#pragma once

#include "platform/Button.h"
#include "platform/Component.h"

class UIGameManager final : public platform::Component {
 public:
  platform::Ref<platform::Button> btStartBattle;

  void OnStart() override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(btStartBattle); }

 private:
  void ReviveUnits();
};
