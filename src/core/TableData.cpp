#include "core/TableData.h"

void to_json(platform::Json& json, const TableData& table) {
  json = platform::Json::object();
  json["title"] = platform::ToJson(table.title);
  json["redGold"] = platform::ToJson(table.redGold);
  json["blueGold"] = platform::ToJson(table.blueGold);
  json["enemyCount"] = platform::ToJson(table.enemyCount);
  json["levelState"] = platform::ToJson(table.levelState);
  json["tableData"] = platform::ToJson(table.tableData);
}

void from_json(const platform::Json& json, TableData& table) {
  platform::ReadField(json, "title", table.title);
  platform::ReadField(json, "redGold", table.redGold);
  platform::ReadField(json, "blueGold", table.blueGold);
  platform::ReadField(json, "enemyCount", table.enemyCount);
  platform::ReadField(json, "levelState", table.levelState);
  platform::ReadField(json, "tableData", table.tableData);
}
