// Composes the world of the zones: the woods, rocks and bushes round the board, the keep of the menu, the level map
// with its two pages, two groups of level markers (one per story level, in map order), their signs, the selection
// marker and the random map, the forge of the blacksmith and the banner glade of the credits.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Scene.h"

namespace content {

struct LevelMapParts {
  std::vector<platform::GameObject*> levelMaps;    // the two pages
  std::vector<platform::GameObject*> levelGroups;  // their markers, in map order
  platform::GameObject* xSign = nullptr;           // templates
  platform::GameObject* levelSign = nullptr;
  platform::GameObject* levelSelection = nullptr;
  platform::GameObject* randoMap = nullptr;
  platform::GameObject* randomMapLSP = nullptr;
};

class ZoneScenery {
 public:
  // Markers on the first page; the rest stand on the second.
  static constexpr std::size_t FIRST_PAGE_MARKERS = 11;

  ZoneScenery() = delete;

  // Exactly `storyLevels` markers, so that no marker stands for a level the game does not have.
  static LevelMapParts Build(platform::Scene& scene, std::size_t storyLevels);
};

}  // namespace content
