// A unit's health bar: a slider whose fill colour follows a gradient by how full it is.
#pragma once

#include "platform/Component.h"
#include "platform/Gradient.h"
#include "platform/Image.h"
#include "platform/Slider.h"

class HealthBar final : public platform::Component {
 public:
  platform::Ref<platform::Slider> slider;
  platform::Gradient gradient;
  platform::Ref<platform::Image> fill;

  void OnCreate() override;
  void SetMaxHealth(int health);
  void SetHealth(int health);

  void VisitReferences(platform::RefVisitor& visit) override { visit(slider)(fill); }
};
