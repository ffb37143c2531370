// Keeps its object facing the way the main camera looks (health bars), while anything draws the scene.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ViewFacing.h"

class Billboard final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> cam;

  void OnCreate() override;
  void OnLateUpdate() override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(cam); }

 private:
  platform::ViewFacing* facing = nullptr;  // the scene's, which outlives every object
};
