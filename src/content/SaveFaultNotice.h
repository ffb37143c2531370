// The notice the window puts over the game when the save file could not be read: what went wrong with which file,
// and that this run keeps no progress; OK puts it away.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace content {

class SaveFaultNotice {
 public:
  SaveFaultNotice() = delete;

  // A panel in front of everything else on the safe area; `fault` names the file and the reason.
  static platform::GameObject& Show(platform::Scene& scene, platform::GameObject& safeArea, const std::string& fault);
};

}  // namespace content
