// Fits the game zone's view to the screen's shape. Upright, the camera's place and the zoom already show the board
// across the short side; turned, the same vertical angle leaves it small between the columns of controls. There the
// lens is scaled and shifted (never the camera moved, which the flights, the turn slider and the drag own) until the
// board and the health bars over its far row fill the space the zone's controls leave free beside and above it. The
// zoom slider's field of view still sets the lens, and the fit scales it, so the zoom means the same both ways up.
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
#include "screens/CameraAnimation.h"

class BoardFraming final : public platform::Component {
 public:
  // How much of the free space the board may fill, across and up: the rest is a margin round it.
  static constexpr float FILL = 0.94f;

  platform::Ref<platform::Camera> lens;
  platform::Ref<CameraAnimation> flights;
  // Their children are the board's tiles.
  platform::Ref<platform::GameObject> tiles;
  // The zone's controls and read-outs round the board, shown or not: the board keeps one place through planning and
  // battle.
  std::vector<platform::Ref<platform::RectTransform>> controls;
  // Where the camera stands once it has landed in the zone.
  glm::vec3 restPosition{0.0f};
  glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Above the tiles' tops: the top of the highest health bar of a unit standing on them.
  float headroom = 0.0f;

  void OnLateUpdate() override;

  // The screen's rectangle between the controls: those wholly on one side of the safe area's middle narrow it from
  // that side; those across the middle, from above or below.
  static platform::Rect FreeArea(const platform::Rect& safeArea, const std::vector<platform::Rect>& controls);
  // The frame that puts the directions (x/z and y/z of points before a camera) inside `freeArea` of a screen of
  // `screenSize`, filling FILL of it where the lens has `referenceFieldOfView`, and centred in it at `fieldOfView`.
  static platform::Camera::Frame Fit(const std::vector<glm::vec2>& directions, glm::vec2 screenSize,
                                     const platform::Rect& freeArea, float fieldOfView, float referenceFieldOfView);

  void VisitReferences(platform::RefVisitor& visit) override { visit(lens)(flights)(tiles)(controls); }

 private:
  // The board's corners at the tiles' tops, and its far corners raised by the headroom, as seen from the rest.
  std::vector<glm::vec2> BoardDirections() const;
  platform::Camera::Frame Framed() const;
};
