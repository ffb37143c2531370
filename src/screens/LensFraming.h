// The main camera's fit to the screen: the board's in the game zone, the level map's on the map, none elsewhere.
// Each counts as far as the camera is in its zone, so a flight between them eases from one fit to the other.
#pragma once

#include "platform/Camera.h"
#include "platform/Component.h"
#include "screens/BoardFraming.h"
#include "screens/CameraAnimation.h"
#include "screens/LevelMapFraming.h"

class LensFraming final : public platform::Component {
 public:
  platform::Ref<platform::Camera> lens;
  platform::Ref<CameraAnimation> flights;
  platform::Ref<BoardFraming> board;
  platform::Ref<LevelMapFraming> levelMap;

  void OnLateUpdate() override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(lens)(flights)(board)(levelMap); }
};
