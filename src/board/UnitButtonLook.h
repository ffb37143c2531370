// Makes a unit button look unusable while the level's red gold cannot pay for its unit; it still starts a drag,
// whose drop then tells the player why nothing was bought.
#pragma once

#include "platform/Component.h"

class DeskManager;

class UnitButtonLook final : public platform::Component {
 public:
  platform::Ref<DeskManager> deskManager;

  void OnUpdate() override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(deskManager); }
};
