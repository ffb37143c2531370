// Keeps a data file that was read and found malformed beside its place, under a name that says when, so that nothing
// writes over it and the player can still look at it.
#pragma once

#include <string>

class BrokenFile {
 public:
  BrokenFile() = delete;

  // Moves `path` to `path.broken-<UTC time>` (with "-2", "-3"… when that name is taken) and logs one error line:
  // "<kind> <path> cannot be used (<fault>); it was moved to <aside> and <consequence>", or, when it cannot be
  // moved, why not. Returns that line.
  static std::string SetAside(const std::string& path, const std::string& kind, const std::string& fault,
                              const std::string& consequence);
};
