// The upgrades a player plausibly owns when reaching a story level: the blue gold of the levels won before it,
// spent in turn on health and attack damage of every kind, a level at a time.
#pragma once

#include <memory>
#include <vector>

#include "core/GameData.h"
#include "core/TableData.h"

namespace app::solver {

class UpgradePath {
 public:
  UpgradePath() = delete;
  static std::shared_ptr<VoGameData::GameData> Before(const std::vector<std::shared_ptr<TableData>>& levels,
                                                      std::size_t index);
};

}  // namespace app::solver
