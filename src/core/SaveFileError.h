// Raised when a save text is not JSON, has the wrong layout, or lacks what the game needs to run.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace VoGameData {

class SaveFileError : public std::runtime_error {
 public:
  SaveFileError(const std::string& message, int line, int column, std::string keyPath)
      : std::runtime_error(message), line(line), column(column), keyPath(std::move(keyPath)) {}

  int line;             // 1-based for a syntax error, else 0
  int column;           // 1-based, in characters, for a syntax error, else 0
  std::string keyPath;  // where the fault lies, e.g. "levelStates[3].isCompleted"; empty for the top value
};

}  // namespace VoGameData
