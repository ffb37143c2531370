// The shipped data the scene is composed from: the story level texts and the unit statistics.
#pragma once

#include <string>
#include <vector>

#include "content/UnitStatistics.h"

namespace content {

struct GameContent {
  std::vector<std::string> storyLevels;
  std::vector<UnitStatistics> unitStatistics;

  // Throws ContentError naming the file at fault.
  static GameContent Load(const std::string& assetsFolder);
};

}  // namespace content
