// Opens a shared fight from a link or its code, as the page's address brings it: the board ready to plan, with the
// code's army as ghosts to buy with one press when it holds one. A code that is refused is told in the warning line
// and changes nothing.
#pragma once

#include <string>

#include "content/GameScene.h"

namespace content {

class SharedLinks {
 public:
  SharedLinks() = delete;
  // How long a refusal stays: long enough to read why.
  static constexpr float REFUSAL_SECONDS = 8.0f;

  // Whether the fight was opened.
  static bool Open(const GameSceneParts& parts, const std::string& linkOrCode);
};

}  // namespace content
