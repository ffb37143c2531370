// A bare blue gold counter with its text, apart from the wallet; nothing in the game drives it.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Text.h"

class GameController final : public platform::Component {
 public:
  platform::Ref<platform::Text> txtBlueGold;
  int32_t blueGold = 0;

  void AddBlueGold(int amount);

  void VisitReferences(platform::RefVisitor& visit) override { visit(txtBlueGold); }
};
