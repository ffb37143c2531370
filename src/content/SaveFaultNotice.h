// The notice the window puts over the game when a file of the data folder cannot be kept: what went wrong with which
// file, and what this run keeps no more; OK puts it away.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace content {

class SaveFaultNotice {
 public:
  SaveFaultNotice() = delete;

  // The save could not be read: `fault` names the file and the reason.
  static platform::GameObject& Show(platform::Scene& scene, platform::GameObject& safeArea, const std::string& fault);
  // A panel in front of everything else on the safe area: `title` says what is lost, `text` which file and why.
  static platform::GameObject& Show(platform::Scene& scene, platform::GameObject& safeArea, const std::string& title,
                                    const std::string& text);
  // A save that was read but could not be used: `whatHappened` says why, where it was kept and that a new game began.
  static platform::GameObject& ShowSetAside(platform::Scene& scene, platform::GameObject& safeArea,
                                            const std::string& whatHappened);
};

}  // namespace content
