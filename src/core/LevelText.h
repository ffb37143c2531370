// Reading and writing level texts, the JSON form of one level record.
#pragma once

#include <memory>
#include <string>

#include "core/LevelTextError.h"
#include "core/TableData.h"

class LevelText {
 public:
  LevelText() = delete;

  // A new record from one level text; keys are matched by name and missing ones keep their defaults.
  // Throws LevelTextError for a text that is not JSON or not the layout of a level, or that LevelCheck refuses.
  static std::shared_ptr<TableData> Parse(const std::string& text);
  // Keys in field order; compact when indent is negative.
  static std::string Write(const TableData& table, int indent = -1);
};
