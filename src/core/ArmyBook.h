// The last army of each level, kept in its own file beside the save so that a broken one never costs progress.
#pragma once

#include <string>
#include <vector>

#include "core/LevelArmy.h"

class ArmyBook {
 public:
  static constexpr const char* FILE_NAME = "Armies.json";

  std::vector<LevelArmy> armies;

  // A function, because the data folder may be moved by the command line after static initialisation.
  static std::string PATH_NAME();

  // No white space, armies in the order they were first recorded.
  static std::string Write(const std::vector<LevelArmy>& armies);
  // Throws platform::JsonError for a text that is not JSON or not a list of armies.
  static std::vector<LevelArmy> Parse(const std::string& text);

  // A missing file is no army at all. A malformed file is moved aside (as the save is) and logged, and the book
  // starts empty. A file that is there but cannot be read is left as it is and this book never writes it, with a
  // notice; the book starts empty.
  void Load(const std::string& path);
  // Logs the error when the file cannot be written; the old file stays as it was.
  void Save(const std::string& path) const;

  // Null when the level has none.
  const LevelArmy* Find(const std::string& levelId) const;
  // Replaces the level's army. A random level's board is gone once another is made, so the army of an earlier
  // random level is forgotten then.
  void Record(LevelArmy army);

  static bool IsStoryLevel(const std::string& levelId);

 private:
  // Why the file must not be written over: it could not be read at the last load, or was broken and could not be
  // set aside.
  std::string readFault;
};
