// Values of a read progress record held to what the game can run on: upgrade levels inside what the blacksmith sells,
// blue gold not below 0.
#pragma once

#include <string>
#include <vector>

#include "core/GameData.h"

namespace VoGameData {

class ProgressLimits {
 public:
  ProgressLimits() = delete;

  // Changes the record in place; one line per field changed, each starting with fileName.
  static std::vector<std::string> HoldInRange(GameData& data, const std::string& fileName);
};

}  // namespace VoGameData
