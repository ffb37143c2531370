// The scene's navigation mesh and the crowd that walks its agents on it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/NavigationBox.h"
#include "platform/NavigationSettings.h"
#include "platform/SceneSystem.h"

namespace platform {

class NavigationAgent;
class NavigationMeshStore;
class Scene;

// What became of building a mesh: true when it was built, else why not.
struct [[nodiscard]] NavigationBuild {
  std::string failure;

  explicit operator bool() const { return failure.empty(); }
};

class Navigation final : public SceneSystem {
 public:
  NavigationSettings settings;
  // Where built meshes are kept and found again; none by default. It must outlive the scene's builds.
  NavigationMeshStore* meshStore = nullptr;

  explicit Navigation(Scene& scene);
  ~Navigation() override;

  // Replaces the mesh with the walkable tops of `ground`, less the footprints of `obstacles` (kept
  // `settings.agentRadius` clear); enabled agents move over to it. No mesh, and the reason, when none can be built.
  NavigationBuild Build(const std::vector<NavigationBox>& ground, const std::vector<NavigationBox>& obstacles);
  void Clear();
  bool HasMesh() const { return mesh != nullptr; }
  // The point of the mesh nearest to `point` within `settings.sampleExtents`.
  [[nodiscard]] bool SamplePosition(const glm::vec3& point, glm::vec3& onMesh) const;
  // Enabled agents that stand on the mesh.
  std::size_t ActiveAgentCount() const;

  ServiceOrder Order() const override { return ServiceOrder::NAVIGATION; }
  void OnBeforeUpdate(const GameTime& time) override;

 private:
  friend class NavigationAgent;
  struct Mesh;

  void Add(NavigationAgent& agent);
  void Remove(NavigationAgent& agent);
  // Puts the agent into the crowd at its object's position; false when that is off the mesh.
  [[nodiscard]] bool Join(NavigationAgent& agent);
  void Leave(NavigationAgent& agent);
  // True when it made a new crowd, which all enabled agents have joined.
  [[nodiscard]] bool EnsureCapacity();
  void Step(float deltaTime);
  // The mesh data for the boxes: from the store when it holds them, else built (and kept there).
  NavigationBuild MeshData(const std::vector<NavigationBox>& ground, const std::vector<NavigationBox>& obstacles,
                           std::vector<unsigned char>& data) const;
  NavigationBuild BuildMeshData(const std::vector<NavigationBox>& ground, const std::vector<NavigationBox>& obstacles,
                                std::vector<unsigned char>& data) const;

  Scene& scene;
  std::unique_ptr<Mesh> mesh;
  std::vector<NavigationAgent*> agents;  // enabled agents, in the order they were enabled
};

}  // namespace platform
