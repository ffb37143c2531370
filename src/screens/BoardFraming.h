// Fits the game zone's view to the screen and its controls. The camera looks at the board's middle from behind the
// player's half; whatever the screen's shape, the lens is scaled and shifted (never the camera moved, which the
// flights, the turn slider and the drag own) until the board and the health bars over its far row fill the largest
// space the zone's controls leave free: upright above the controls at the foot, turned between the columns at the
// sides. The fit is made for the camera at rest, so turning the board turns it in place. The zoom slider's field of
// view still sets the lens and the fit scales it, so the zoom means the same both ways up.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Rect.h"
#include "platform/RectTransform.h"

class BoardFraming final : public platform::Component {
 public:
  // How much of the free space the board may fill, across and up: the rest is a margin round it.
  static constexpr float FILL = 0.94f;

  platform::Ref<platform::Camera> lens;
  // Their children are the board's tiles.
  platform::Ref<platform::GameObject> tiles;
  // The zone's controls and read-outs round the board, shown or not: the board keeps one place through planning and
  // battle.
  std::vector<platform::Ref<platform::RectTransform>> controls;
  // Kept clear of only while the screen is wider than tall: upright they stand over the air above the far row.
  std::vector<platform::Ref<platform::RectTransform>> turnedControls;
  // Where the camera stands once it has landed in the zone.
  glm::vec3 restPosition{0.0f};
  glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Above the tiles' tops: the top of the highest health bar of a unit standing on them.
  float headroom = 0.0f;

  // The lens's frame that fits the board; LensFraming applies it while the camera is in the game zone.
  platform::Camera::Frame Framed();

  // The rectangle of the screen the board was last framed in; empty before the camera first came to the zone.
  const platform::Rect& FramedArea() const { return lastFreeArea.found; }
  // The middle of the board's tiles at their tops; false with no tiles.
  bool BoardMiddle(glm::vec3& middle) const;

  // The rectangle of the safe area, overlapping no control, that holds the largest box of `shape`'s proportions.
  static platform::Rect FreeArea(const platform::Rect& safeArea, const std::vector<platform::Rect>& controls,
                                 glm::vec2 shape);
  // The frame that puts the directions (x/z and y/z of points before a camera) inside `freeArea` of a screen of
  // `screenSize`, filling FILL of it where the lens has `referenceFieldOfView`, and centred in it at `fieldOfView`.
  static platform::Camera::Frame Fit(const std::vector<glm::vec2>& directions, glm::vec2 screenSize,
                                     const platform::Rect& freeArea, float fieldOfView, float referenceFieldOfView);

  void VisitReferences(platform::RefVisitor& visit) override { visit(lens)(tiles)(controls)(turnedControls); }

 private:
  // The box round the board's tiles; false with no tiles.
  bool TilesBox(glm::vec3& low, glm::vec3& high) const;
  // The board's corners at the tiles' tops, and its far corners raised by the headroom, as seen from the rest.
  void FindBoardDirections();

  // Filled anew each frame; kept so that a frame allocates nothing.
  std::vector<glm::vec2> directions;
  std::vector<platform::Rect> rects;

  // The last free area and what it was found for: the controls seldom move, and the search is not free.
  struct FreeAreaQuery {
    platform::Rect safeArea;
    std::vector<platform::Rect> controls;
    glm::vec2 shape{0.0f};
    platform::Rect found;
  };
  FreeAreaQuery lastFreeArea;
};
