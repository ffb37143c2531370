// Gives the main camera its framing for the screen's shape in the game zone and on the level map: what it fits, the
// controls it keeps clear of and the place the camera lands at.
#pragma once

#include "content/ZoneScenery.h"
#include "platform/GameObject.h"

class CameraAnimation;
class DeskManager;

namespace content {

class CameraFraming {
 public:
  CameraFraming() = delete;
  // `safeArea` holds the zones' widgets, the purchase panel, the gold displays and the level map's panel among them.
  static void Build(platform::GameObject& camera, platform::GameObject& safeArea, const DeskManager& desk,
                    const LevelMapParts& levelMap, CameraAnimation& flights);
};

}  // namespace content
