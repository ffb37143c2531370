// Flashes a unit's model bright for a moment whenever the unit loses health, so a hit reads at a glance. Only
// seen: it reads the unit's health and writes nothing but the colours of the model's parts.
#pragma once

#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/Component.h"
#include "platform/Visual.h"

class UnitManager;

class HitFlash final : public platform::Component {
 public:
  static constexpr float FLASH_SECONDS = 0.12f;
  // Over 1 the side colour burns towards white; the parts in their own paint stay as they are.
  static constexpr float BRIGHTNESS = 2.4f;

  platform::Ref<UnitManager> unitManager;

  void OnStart() override;
  void OnLateUpdate() override;
  bool Flashing() const { return left > 0.0f; }

  void VisitReferences(platform::RefVisitor& visit) override { visit(unitManager); }

 private:
  void Paint(float brightness);

  std::vector<std::pair<platform::Ref<platform::Visual>, glm::vec4>> parts;  // with their own colours
  int lastHealth = 0;
  float left = 0.0f;
};
