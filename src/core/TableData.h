// One level: its title, gold, enemy count, identity and the board column by column.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ColumnData.h"
#include "core/LevelState.h"
#include "platform/Json.h"

class TableData {
 public:
  std::string title;
  int32_t redGold = 0;
  int32_t blueGold = 0;
  int32_t enemyCount = 0;
  // Never null, even before a text or the level map sets it, so readers need no check.
  std::shared_ptr<LevelState> levelState = std::make_shared<LevelState>();
  std::vector<std::shared_ptr<ColumnData>> tableData;
};

void to_json(platform::Json& json, const TableData& table);
void from_json(const platform::Json& json, TableData& table);
