// Where an object of the scene is on the screen, as the pointer would have to touch it: the centre of a widget's
// rectangle, or where the main camera shows any other object. Scripts and the browser's test hooks aim with it.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace app {

class ScreenLocator {
 public:
  ScreenLocator() = delete;

  // Screen pixels with the origin at the bottom left; none when the object cannot be touched, with the reason
  // (after the object's name, as in "<name> is not active") in `whyNot`.
  static std::optional<glm::vec2> Locate(const platform::Scene& scene, const platform::GameObject& object,
                                         std::string& whyNot);
};

}  // namespace app
