/*
 * Converts one level record to and from JSON through a single field table. The nested level state
 * and the board's columns are entries of that table too, so reading or writing the record covers
 * the whole level.
 */
#include "core/TableData.h"

namespace {

// In the order of the files.
constexpr std::tuple kFields{
    platform::Field{"title", &TableData::title},           platform::Field{"redGold", &TableData::redGold},
    platform::Field{"blueGold", &TableData::blueGold},     platform::Field{"enemyCount", &TableData::enemyCount},
    platform::Field{"levelState", &TableData::levelState}, platform::Field{"tableData", &TableData::tableData},
};

}  // namespace

void to_json(platform::Json& json, const TableData& table) { json = platform::WriteFields(table, kFields); }

void from_json(const platform::Json& json, TableData& table) { platform::ReadFields(json, table, kFields); }
