// Where a stuck player's hint comes from: an army that wins the level. The game asks and then looks each frame, since
// finding one may take a search that must never hold up a frame.
#pragma once

#include <optional>
#include <vector>

#include "core/ArmyUnit.h"
#include "core/GameData.h"
#include "core/TableData.h"

class IHintArmies {
 public:
  virtual ~IHintArmies() = default;
  // Starts finding the level's hint unless it is found or sought already. `storyIndex` is the level's place in the
  // story, -1 for a random level; `progress` holds the upgrades its army will carry.
  virtual void Seek(const TableData& level, int storyIndex, const VoGameData::GameData& progress) = 0;
  // The hint of the level once it is found; nothing while it is sought, or when the level has none.
  virtual std::optional<std::vector<ArmyUnit>> Found(const TableData& level) = 0;
};
