// Reading and writing the save text, the compact JSON form of the progress record.
#pragma once

#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/SaveFileError.h"

namespace VoGameData {

class SaveText {
 public:
  SaveText() = delete;

  // No white space, keys in field order. Never throws (short of running out of memory).
  static std::string Write(const GameData& data);
  // A new record; keys are matched by name and missing ones keep their defaults. Throws SaveFileError
  // for a text that is not JSON, has the wrong layout, or lacks currentLevel or a state per story level.
  static std::shared_ptr<GameData> Parse(const std::string& text);
};

}  // namespace VoGameData
