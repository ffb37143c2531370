// The shipped data the scene is composed from: the story level texts and the unit statistics, and where the hints
// come from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/UnitStatistics.h"
#include "screens/IHintArmies.h"

namespace content {

struct GameContent {
  std::vector<std::string> storyLevels;
  std::vector<UnitStatistics> unitStatistics;
  std::string assetsFolder;
  // Where a stuck player's hints come from; none offers no hint.
  std::shared_ptr<IHintArmies> hintArmies;

  // Throws ContentError naming the file at fault.
  static GameContent Load(const std::string& assetsFolder);
};

}  // namespace content
