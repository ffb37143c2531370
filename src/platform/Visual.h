// What an object looks like, for the renderer to read: a named mesh in a colour. Shown while the
// object is active; the game never reads it back.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/Component.h"

namespace platform {

class Visual final : public Component {
 public:
  std::string mesh;  // a procedural mesh the renderer knows by name, e.g. "tile" or "archer"
  // RGB from 0 to 1 as the object shows in full light; an alpha below 1 shows it see-through, over everything
  // opaque, as a unit not yet bought.
  glm::vec4 colour{1.0f};
};

}  // namespace platform
