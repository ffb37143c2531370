// The story level texts shipped in the assets, in file-name order.
#pragma once

#include <string>
#include <vector>

namespace content {

class StoryLevels {
 public:
  StoryLevels() = delete;
  // Every `levels/story/*.json` under the assets folder, sorted by file name, each checked to be a
  // valid level text; throws ContentError naming the file and where its fault is.
  static std::vector<std::string> Load(const std::string& assetsFolder);
};

}  // namespace content
