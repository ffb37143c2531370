// The state of a scene as the scripted runner prints and checks it; the schema is in docs/scripting.md.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/NullAudioBackend.h"
#include "platform/Scene.h"

namespace app {

class StateDump {
 public:
  StateDump() = delete;

  static platform::Json Build(platform::Scene& scene, const std::vector<std::string>& logLines,
                              const std::vector<platform::PlayedSound>& sounds);
};

}  // namespace app
