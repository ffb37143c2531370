// Keeps a data file that was read and found malformed beside its place, under a name that says when, so that nothing
// writes over it and the player can still look at it.
#pragma once

#include <string>

class BrokenFile {
 public:
  BrokenFile() = delete;

  // Moves `path` to `path.broken-<UTC time>` (with "-2", "-3"… when that name is taken) and logs one error line:
  // "<kind> <path> cannot be used (<fault>); it was moved to <aside> and <consequence>", or, when it cannot be
  // moved, why not. A symbolic link stays where it is, so that the next write still reaches its target: the broken
  // `text` is kept as a copy beside the target instead ("…; a copy was kept as <aside> and …"). Returns true in
  // that case only: the target still holds the broken text, and the caller writes its fresh content over it.
  static bool SetAside(const std::string& path, const std::string& text, const std::string& kind,
                       const std::string& fault, const std::string& consequence);
};
