/*
 * Converts a board column to and from JSON through one field table, so reading and writing share
 * the same key.
 */
#include "core/ColumnData.h"

namespace {

// In the order of the files.
constexpr std::tuple kFields{
    platform::Field{"columnData", &ColumnData::columnData},
};

}  // namespace

void to_json(platform::Json& json, const ColumnData& column) { json = platform::WriteFields(column, kFields); }

void from_json(const platform::Json& json, ColumnData& column) { platform::ReadFields(json, column, kFields); }
