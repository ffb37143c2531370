// An archer's arrow: aimed once past its target, it flies straight on until it hits that target,
// flies too far or runs out of time.
#pragma once

#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/MotionSource.h"

class UnitManager;

class Arrow final : public platform::Component, public platform::MotionSource {
 public:
  static constexpr float LIFETIME_SECONDS = 3.0f;

  float movementSpeed = 20.0f;
  float distance = 100.0f;
  platform::Ref<UnitManager> target;
  glm::vec3 targetPoint{0.0f};
  glm::vec3 startPoint{0.0f};
  bool canMove = false;

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerBegin(platform::Collider& other) override;
  void SetTarget(platform::Ref<UnitManager> wm);
  bool InMotion() const override { return canMove; }

  void VisitReferences(platform::RefVisitor& visit) override { visit(target); }
};
