// Navigation meshes kept by what they were built from, for scenes that build the same board again and again
// (the battles the solver fights on one level): a scene that finds its board here takes a copy of the mesh
// instead of building it. Copies are bit for bit what a build gives, so agents walk them exactly alike. Scenes on
// several threads may share one store: a mesh once kept never changes.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class NavigationMeshStore {
 public:
  // The mesh data built from `source` (Navigation's description of its inputs), or null.
  const std::vector<unsigned char>* Find(const std::string& source) const {
    const std::lock_guard<std::mutex> hold(guard);
    const auto found = meshes.find(source);
    return found != meshes.end() ? &found->second : nullptr;
  }
  // The first mesh kept for a source stays: another build of it is the same, bit for bit.
  void Keep(const std::string& source, std::vector<unsigned char> data) {
    const std::lock_guard<std::mutex> hold(guard);
    meshes.try_emplace(source, std::move(data));
  }
  std::size_t Size() const {
    const std::lock_guard<std::mutex> hold(guard);
    return meshes.size();
  }

 private:
  mutable std::mutex guard;
  std::map<std::string, std::vector<unsigned char>> meshes;
};

}  // namespace platform
