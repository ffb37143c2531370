// The best stars of each won level, kept in their own file beside the save so that a broken one never costs
// progress. A won level earns one star for any win, two when at least a third of the army's health survived and
// three for at least two thirds. Stars pay nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/Json.h"

struct LevelStars {
  std::string levelId;
  int stars = 0;
};

void to_json(platform::Json& json, const LevelStars& best);
void from_json(const platform::Json& json, LevelStars& best);

class StarBook {
 public:
  static constexpr const char* FILE_NAME = "Stars.json";
  static constexpr int MOST_STARS = 3;

  std::vector<LevelStars> levels;

  // A function, because the data folder may be moved by the command line after static initialisation.
  static std::string PATH_NAME();

  // The stars of a victory in which `survivingHealth` of the army's `startingHealth` was left: 1 to 3.
  static int Earned(int survivingHealth, int startingHealth);
  // Filled stars first, then hollow ones up to three: "★★☆"; empty for none.
  static std::string Signs(int stars);

  // No white space, levels in the order they were first won.
  static std::string Write(const std::vector<LevelStars>& levels);
  // Throws platform::JsonError for a text that is not JSON or not a list of levels with one to three stars.
  static std::vector<LevelStars> Parse(const std::string& text);

  // A missing file is no stars at all. A malformed file is moved aside (as the save is) and logged, and the book
  // starts empty. A file that is there but cannot be read is left as it is and this book never writes it, with a
  // notice; the book starts empty.
  void Load(const std::string& path);
  // Logs the error when the file cannot be written; the old file stays as it was.
  void Save(const std::string& path) const;

  // 0 for a level never won.
  int Best(const std::string& levelId) const;
  // Keeps `stars` as the level's best when they beat it, and says whether they did. A random level's board is gone
  // once another is made, so the stars of an earlier random level are forgotten then.
  bool Record(const std::string& levelId, int stars);

 private:
  // Why the file must not be written over: it could not be read at the last load, or was broken and could not be
  // set aside.
  std::string readFault;
};
