// Raised when a level text is not JSON or not the layout of a level; says where, so the text can be fixed.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

class LevelTextError : public std::runtime_error {
 public:
  LevelTextError(const std::string& message, int line, int column, std::string keyPath)
      : std::runtime_error(message), line(line), column(column), keyPath(std::move(keyPath)) {}

  int line;    // 1-based for a syntax error, else 0
  int column;  // 1-based, in characters, for a syntax error, else 0
  // Where a layout error lies, e.g. "tableData[2].columnData[5].unitType"; empty for the top value.
  std::string keyPath;
};
