/*
 * Turns level text into a record and back; a parsed record is returned only after LevelCheck has
 * accepted it.
 */
#include "core/LevelText.h"

#include "core/LevelCheck.h"

std::shared_ptr<TableData> LevelText::Parse(const std::string& text) {
  try {
    const platform::Json json = platform::ParseJson(text);
    auto table = std::make_shared<TableData>();
    platform::ReadValue(json, *table);
    LevelCheck::Check(*table);
    return table;
  } catch (const platform::JsonError& error) {
    // Only JSON errors are rewrapped; a LevelTextError from LevelCheck passes through unchanged.
    throw LevelTextError(std::string("level text, ") + error.what(), error.line, error.column, error.keyPath);
  }
}

std::string LevelText::Write(const TableData& table, int indent) {
  return platform::WriteJson(platform::ToJson(table), indent);
}
