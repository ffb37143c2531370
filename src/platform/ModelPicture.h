// A picture of a model in the element's rectangle: the renderer draws the model's visuals once into a picture,
// lit as the world is, seen from the front and a little from the side, and shows it tinted by `color` over an
// optional backdrop. The model may be an inactive template: its active children and enabled visuals show. The
// picture frames the model's PortraitFrame where it has one, else all of it.
#pragma once

#include <glm/vec4.hpp>

#include "platform/GameObject.h"
#include "platform/Graphic.h"

namespace platform {

class ModelPicture final : public Graphic {
 public:
  Ref<GameObject> model;
  // Degrees the model turns from facing the viewer about its vertical axis, positive turning its left side forward.
  float yaw = 30.0f;
  // Filled behind the model, rounded by `cornerRadius` canvas units; clear draws none.
  glm::vec4 backdrop{0.0f};
  float cornerRadius = 0.0f;

  // Decoration: a press passes through to the button beneath.
  ModelPicture() { raycastTarget = false; }

  void VisitReferences(RefVisitor& visit) override { visit(model); }
};

}  // namespace platform
