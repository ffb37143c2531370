// Where the five zones of the scene stand and where the camera looks at each from. The board of the game zone
// lies around the origin; the other zones stand around it on the same ground, far enough apart that the camera
// sees one zone at a time.
#pragma once

#include <glm/vec3.hpp>

#include "platform/Rotations.h"

namespace content {

struct ZonePlacement {
  glm::vec3 position;
  glm::vec3 lookAt;

  glm::quat Rotation() const { return platform::Rotations::LookRotation(lookAt - position); }
  glm::vec3 EulerRotation() const { return platform::Rotations::EulerAngles(Rotation()); }
};

class ZonePlacements {
 public:
  ZonePlacements() = delete;

  // The ground all zones stand on: below the tiles' tops, so a ray over a tile always reaches the tile first.
  static constexpr float GROUND_TOP = -0.3f;

  // The game zone: the camera stands behind the player's half of the board, on the circle the rotation slider turns
  // it on, looking at the point below the circle's centre that the camera controls keep it turned to. The centre is
  // the middle of the story board, so a turned board stays where it was on the screen; the lens's framing, not the
  // camera, lifts it clear of the controls at the foot of the screen.
  static constexpr glm::vec3 CAMERA_PIVOT{0.0f, 0.0f, 0.4f};
  static constexpr ZonePlacement GAME{{0.0f, 12.0f, 8.9f}, {0.0f, -0.8f, 0.4f}};

  // The menu: the elven keep on its hill, seen from the meadow before it.
  static constexpr glm::vec3 KEEP{-24.0f, 0.0f, 18.0f};
  static constexpr ZonePlacement MENU{{-24.0f, 3.2f, 6.0f}, {-24.0f, 3.6f, 18.0f}};

  // The level map, seen from high above, steeply enough that its far markers stay nearly as large as the near ones;
  // its pages are longer than wide so that they fit an upright phone, and turn to lie across a turned one.
  static constexpr glm::vec3 MAP_CENTRE{0.0f, 0.0f, 30.0f};
  static constexpr ZonePlacement LEVEL{{0.0f, 19.0f, 22.5f}, {0.0f, 0.0f, 30.0f}};

  // The blacksmith: the unit under upgrade stands before the forge.
  static constexpr glm::vec3 BLACKSMITH_STAND{30.0f, 0.0f, 0.0f};
  static constexpr ZonePlacement BLACKSMITH{{30.0f, 1.9f, -4.6f}, {30.0f, 1.0f, 0.0f}};

  // The credits: a glade of banners.
  static constexpr glm::vec3 GLADE{-22.0f, 0.0f, -22.0f};
  static constexpr ZonePlacement CREDITS{{-22.0f, 3.0f, -32.0f}, {-22.0f, 4.5f, -20.0f}};
};

}  // namespace content
