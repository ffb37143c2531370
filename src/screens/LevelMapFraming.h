// Fits the level map's view to the screen and its buttons as BoardFraming fits the board: the land of the page shown
// (or of the random map) fills the largest space the map's buttons leave free, upright and turned. The fit is made
// for the camera at rest over the map.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

class LevelMapFraming final : public platform::Component {
 public:
  platform::Ref<platform::Camera> lens;
  // The ground of each map page and of the random map: flat unit squares scaled to the ground's size, whose top is
  // their origin. The first one shown is framed.
  std::vector<platform::Ref<platform::GameObject>> lands;
  // The map's buttons and read-outs, shown or not, so the map keeps one place.
  std::vector<platform::Ref<platform::RectTransform>> controls;
  glm::vec3 restPosition{0.0f};
  glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};

  // The lens's frame that fits the land shown; no change when none is shown.
  platform::Camera::Frame Framed();

  void VisitReferences(platform::RefVisitor& visit) override { visit(lens)(lands)(controls); }

 private:
  // Kept so that a frame allocates nothing.
  std::vector<glm::vec2> directions;
  std::vector<platform::Rect> rects;
};
