// The notice the window puts over the game when the save file could not be used: what went wrong with which file,
// and what the game does about it; OK puts it away.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace content {

class SaveFaultNotice {
 public:
  SaveFaultNotice() = delete;

  // A panel in front of everything else on the safe area: the save could not be read, is left as it is and this run
  // keeps no progress; `fault` names the file and the reason.
  static platform::GameObject& Show(platform::Scene& scene, platform::GameObject& safeArea, const std::string& fault);

  // The same panel for a save that was read but could not be used: `whatHappened` says why, where it was moved and
  // that a new game began.
  static platform::GameObject& ShowSetAside(platform::Scene& scene, platform::GameObject& safeArea,
                                            const std::string& whatHappened);
};

}  // namespace content
