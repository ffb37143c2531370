#include "core/ColumnData.h"

void to_json(platform::Json& json, const ColumnData& column) {
  json = platform::Json::object();
  json["columnData"] = platform::ToJson(column.columnData);
}

void from_json(const platform::Json& json, ColumnData& column) {
  platform::ReadField(json, "columnData", column.columnData);
}
