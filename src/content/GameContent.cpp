/*
 * Gathers the level texts and unit statistics from one assets folder, without a hint source.
 */
#include "content/GameContent.h"

#include "content/StoryLevels.h"

namespace content {

GameContent GameContent::Load(const std::string& assetsFolder) {
  return {StoryLevels::Load(assetsFolder), UnitStatistics::Load(assetsFolder), assetsFolder, nullptr};
}

}  // namespace content
