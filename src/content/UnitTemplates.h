// The eight unit templates (elf and undead archer, infantry, pikeman, cavalry) and the arrow, with
// their bodies, animations, health bars, damage objects and sounds.
#pragma once

#include <vector>

#include "content/UnitStatistics.h"
#include "platform/Scene.h"

namespace content {

struct UnitTemplateSet {
  platform::GameObject* infantryElf = nullptr;
  platform::GameObject* archerElf = nullptr;
  platform::GameObject* cavalryElf = nullptr;
  platform::GameObject* pikemanElf = nullptr;
  platform::GameObject* infantryUndead = nullptr;
  platform::GameObject* archerUndead = nullptr;
  platform::GameObject* cavalryUndead = nullptr;
  platform::GameObject* pikemanUndead = nullptr;
  platform::GameObject* arrow = nullptr;
};

class UnitTemplates {
 public:
  UnitTemplates() = delete;
  static UnitTemplateSet Build(platform::Scene& scene, const std::vector<UnitStatistics>& statistics);
  // How far above the ground a unit stands on the top of its health bar reaches; a rider's is the highest.
  static float HighestHealthBar();
};

}  // namespace content
