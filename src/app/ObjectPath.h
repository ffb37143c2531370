// Paths of scene objects as scripts and state dumps write them: names from a root down, separated by '/'. Of
// several siblings with one name, the first is "name" (or "name#1") and the k-th "name#k"; names themselves
// should not end in '#' and a number.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene.h"

namespace app {

class ObjectPath {
 public:
  ObjectPath() = delete;

  // Null when no object is at the path; templates are not searched.
  static platform::GameObject* Find(const platform::Scene& scene, std::string_view path);
  // The board's tile at `column` and `row` (from 0, in the order of the level text); null when there is none.
  static platform::GameObject* Tile(const platform::Scene& scene, int column, int row);
  // The key of each sibling, in order.
  static std::vector<std::string> Keys(const std::vector<std::shared_ptr<platform::GameObject>>& siblings);
};

}  // namespace app
