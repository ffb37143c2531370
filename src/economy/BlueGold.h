// One blue gold coin of the collect effect: flies to the wallet's display and adds its share of the reward to the
// shown count as it lands.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/MotionSource.h"
#include "platform/Routine.h"
#include "platform/SoundSource.h"

class GoldManager;

class BlueGold final : public platform::Component, public platform::MotionSource {
 public:
  static constexpr float MIN_SPEED = 20.0f;
  static constexpr float MAX_SPEED = 35.0f;
  // Nearer than this to its target, a coin has landed.
  static constexpr float LANDING_DISTANCE = 1.0f;
  static constexpr float REMOVAL_DELAY = 0.5f;

  float speed = 10.0f;  // the farthest the coin goes in one fixed step
  int32_t value = 1;    // blue gold it adds on landing
  bool isThereTarget = false;
  glm::vec3 target{0.0f};  // as CanvasPosition counts positions
  platform::Ref<GoldManager> goldManager;
  platform::Ref<platform::SoundSource> sfx;

  void OnCreate() override;
  void OnFixedUpdate() override;
  void SetTarget(const glm::vec3& point);
  platform::Routine StartOnDestroy();
  bool InMotion() const override { return isThereTarget; }

  void VisitReferences(platform::RefVisitor& visit) override { visit(goldManager)(sfx); }
};
