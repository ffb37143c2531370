// The identity and completion of one level, shared between a level record and the progress record.
#pragma once

#include <string>

#include "platform/Json.h"

class LevelState {
 public:
  std::string levelId;
  bool isCompleted = false;
};

void to_json(platform::Json& json, const LevelState& state);
void from_json(const platform::Json& json, LevelState& state);
