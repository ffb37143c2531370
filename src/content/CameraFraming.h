// Gives the game zone's camera its framing for the screen's shape: the board it fits, the controls it keeps clear of
// and the place the camera lands at.
#pragma once

#include "platform/GameObject.h"

class CameraAnimation;
class DeskManager;

namespace content {

class CameraFraming {
 public:
  CameraFraming() = delete;
  // `safeArea` holds the zone's widgets, the purchase panel and the gold displays among them.
  static void Build(platform::GameObject& camera, platform::GameObject& safeArea, const DeskManager& desk,
                    CameraAnimation& flights);
};

}  // namespace content
