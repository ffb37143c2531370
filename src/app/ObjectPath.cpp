/*
 * Turns a written path into a scene object and siblings into the keys that such paths use. Find
 * walks down one level for each part between slashes, choosing among same-named siblings by
 * number, and Keys counts in the same sibling order, so the two agree.
 */
#include "app/ObjectPath.h"

#include <cstdlib>
#include <map>

#include "board/DeskManager.h"
#include "board/UnitTile.h"

namespace app {

namespace {

// "name#k" → (name, k); a name without a number suffix is (name, 1).
std::pair<std::string_view, long> SplitKey(std::string_view key) {
  const std::size_t hash = key.rfind('#');
  // With no number, or one longer than seven digits, the whole key is the name, which also keeps
  // strtol in range.
  if (hash == std::string_view::npos || hash + 1 == key.size() || key.size() - hash > 8) return {key, 1};
  const std::string_view digits = key.substr(hash + 1);
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return {key, 1};
  return {key.substr(0, hash), std::strtol(std::string(digits).c_str(), nullptr, 10)};
}

platform::GameObject* FindAmong(const std::vector<std::shared_ptr<platform::GameObject>>& siblings,
                                std::string_view key) {
  const auto [name, index] = SplitKey(key);
  long seen = 0;
  // The count rises only on a name match, so for "a#2" among a, b, a the third sibling is
  // returned; "a#0" matches nothing.
  for (const auto& sibling : siblings)
    if (sibling->name == name && ++seen == index) return sibling.get();
  return nullptr;
}

}  // namespace

platform::GameObject* ObjectPath::Find(const platform::Scene& scene, std::string_view path) {
  const auto* siblings = &scene.Roots();
  platform::GameObject* found = nullptr;
  while (true) {
    const std::size_t slash = path.find('/');
    found = FindAmong(*siblings, path.substr(0, slash));
    if (!found || slash == std::string_view::npos) return found;
    siblings = &found->Children();
    path.remove_prefix(slash + 1);
  }
}

std::vector<std::string> ObjectPath::Keys(const std::vector<std::shared_ptr<platform::GameObject>>& siblings) {
  std::vector<std::string> keys;
  keys.reserve(siblings.size());
  // The views point into the siblings' own names, which outlive this map.
  std::map<std::string_view, int> seen;
  for (const auto& sibling : siblings) {
    const int count = ++seen[sibling->name];
    keys.push_back(count == 1 ? sibling->name : sibling->name + "#" + std::to_string(count));
  }
  return keys;
}

platform::GameObject* ObjectPath::Tile(const platform::Scene& scene, int column, int row) {
  const platform::GameObject* board = scene.FindWithTag("DeskManager");
  const DeskManager* desk = board ? board->GetComponent<DeskManager>() : nullptr;
  // A missing board, component or tile each ends in null.
  UnitTile* tile = desk ? desk->TileAt(column, row) : nullptr;
  return tile ? tile->GetGameObject() : nullptr;
}

}  // namespace app
