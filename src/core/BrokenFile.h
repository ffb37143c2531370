// Keeps a data file that was read and found malformed beside its place, under a name that says when, so that nothing
// writes over it and the player can still look at it.
#pragma once

#include <string>

class BrokenFile {
 public:
  BrokenFile() = delete;

  enum class Outcome {
    MOVED,   // nothing is at the path any more
    COPIED,  // the link's target still holds the broken text: the caller writes its fresh content over it
    STUCK,   // it could not be set aside, so nothing may write over it; the reason is in `stuck`
  };

  // Moves `path` to `path.broken-<UTC time>` (with "-2", "-3"… when that name is taken) and logs one error line:
  // "<kind> <path> cannot be used (<fault>); it was moved to <aside> and <consequence>". A symbolic link stays where
  // it is, so that the next write still reaches its target: the broken `text` is kept as a copy beside the target
  // instead ("…; a copy was kept as <aside> and …"). When neither can be done, logs why and fills `stuck` with a
  // reason naming the file. With `told`, it also receives the line logged, for a notice on screen.
  static Outcome SetAside(const std::string& path, const std::string& text, const std::string& kind,
                          const std::string& fault, const std::string& consequence, std::string& stuck,
                          std::string* told = nullptr);
};
