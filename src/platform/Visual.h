// What an object looks like, for the renderer to read: a named mesh in a colour. Shown while the
// object is active; the game never reads it back.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/Component.h"

namespace platform {

class Visual final : public Component {
 public:
  std::string mesh;        // a procedural mesh the renderer knows by name, e.g. "tile" or "archer"
  glm::vec4 colour{1.0f};  // RGB from 0 to 1 as the object shows in full light; drawn opaque
};

}  // namespace platform
