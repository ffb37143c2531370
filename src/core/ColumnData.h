// One column of a level's board: its tiles in board order.
#pragma once

#include <memory>
#include <vector>

#include "core/TileData.h"
#include "platform/Json.h"

class ColumnData {
 public:
  std::vector<std::shared_ptr<TileData>> columnData;
};

void to_json(platform::Json& json, const ColumnData& column);
void from_json(const platform::Json& json, ColumnData& column);
