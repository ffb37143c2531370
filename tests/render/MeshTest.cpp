#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <set>
#include <string>
#include <vector>

#include "PictureHarness.h"
#include "board/DeskManager.h"
#include "content/Battlefield.h"
#include "platform/GameObject.h"
#include "platform/Visual.h"
#include "render/MeshBuilder.h"
#include "render/ProceduralMeshes.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// Positive for a closed surface whose faces all turn outwards, and then the volume it encloses.
float SignedVolume(const std::vector<render::MeshVertex>& vertices) {
  float volume = 0.0f;
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
    volume += glm::dot(vertices[i].position, glm::cross(vertices[i + 1].position, vertices[i + 2].position)) / 6.0f;
  return volume;
}

struct Solid {
  const char* name;
  std::function<void(render::MeshBuilder&)> add;
  float volume;
};

// Each solid is closed and wound outwards, wherever it stands and however it is stretched.
TEST(MeshTest, SolidsAreClosedAndFaceOutwards) {
  const Solid solids[] = {
      {"box",
       [](render::MeshBuilder& m) {
         m.Box({1.0f, 2.0f, 3.0f}, {3.0f, 5.0f, 7.0f});
       },
       24.0f},
      {"hexagonal prism along x",
       [](render::MeshBuilder& m) {
         m.Frustum({-1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 6);
       },
       3.0f * 3.0f * std::sqrt(3.0f) / 2.0f},
      {"square cone, slanted",
       [](render::MeshBuilder& m) {
         m.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 4.0f}, 1.0f, 0.0f, 4);
       },
       2.0f * 5.0f / 3.0f},
      {"ball",
       [](render::MeshBuilder& m) {
         m.Ball({1.0f, 1.0f, 1.0f}, glm::vec3(1.0f), 24, 16);
       },
       4.0f / 3.0f * kPi},
      {"stretched box",
       [](render::MeshBuilder& m) {
         m.Place(glm::mat4(glm::vec4(2.0f, 0, 0, 0), glm::vec4(0, 1.0f, 0, 0), glm::vec4(0, 0, 0.5f, 0),
                           glm::vec4(0, 0, 0, 1)));
         m.Box(glm::vec3(0.0f), glm::vec3(1.0f));
       },
       1.0f},
  };
  for (const Solid& solid : solids) {
    render::MeshBuilder mesh;
    solid.add(mesh);
    EXPECT_NEAR(SignedVolume(mesh.Vertices()), solid.volume, solid.volume * 0.05f) << solid.name;
  }
}

// The game's meshes are built of such solids only, so each encloses a volume: a face turned inwards would be culled.
TEST(MeshTest, EveryMeshFacesOutwards) {
  for (const std::string& name : render::ProceduralMeshes::Names()) {
    const auto vertices = render::ProceduralMeshes::Build(name);
    ASSERT_FALSE(vertices.empty()) << name;
    EXPECT_GT(SignedVolume(vertices), 0.0f) << name;
  }
  EXPECT_TRUE(render::ProceduralMeshes::Build("no such mesh").empty());
}

struct Scenery {
  const char* name;
  float across;  // the widest of its footprint's sides
  float height;
  int triangles;  // at most: the map draws trees and markers by the dozen
};
const Scenery kScenery[] = {
    {"marker", 1.2f, 0.93f, 200},   {"check", 0.8f, 0.63f, 100},  {"ring", 0.9f, 0.08f, 400},
    {"selection", 0.5f, 0.6f, 100}, {"tree", 1.1f, 1.6f, 100},    {"castle", 4.4f, 5.45f, 700},
    {"anvil", 0.96f, 1.0f, 300},    {"forge", 2.2f, 2.7f, 300},   {"banner", 1.0f, 3.05f, 200},
    {"mountain", 3.9f, 2.5f, 200},  {"portal", 2.3f, 2.16f, 300}, {"rock", 1.1f, 0.68f, 150},
    {"bush", 0.97f, 0.6f, 150},
};

// Scenery is put down on the ground where it stands: nothing floats above its origin or sinks below it.
TEST(MeshTest, SceneryStandsOnItsOriginAtItsSize) {
  for (const Scenery& scenery : kScenery) {
    const auto vertices = render::ProceduralMeshes::Build(scenery.name);
    ASSERT_FALSE(vertices.empty()) << scenery.name;
    glm::vec3 low(vertices.front().position), high(low);
    for (const render::MeshVertex& vertex : vertices) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
    EXPECT_NEAR(low.y, 0.0f, 0.005f) << scenery.name;
    EXPECT_NEAR(high.y, scenery.height, scenery.height * 0.1f) << scenery.name;
    EXPECT_NEAR(std::max(high.x - low.x, high.z - low.z), scenery.across, scenery.across * 0.1f) << scenery.name;
    EXPECT_LE(vertices.size() / 3, static_cast<std::size_t>(scenery.triangles)) << scenery.name;
  }
}

void CollectMeshes(const platform::GameObject& object, std::set<std::string>& out) {
  for (const auto& component : object.Components())
    if (const auto* visual = dynamic_cast<const platform::Visual*>(component.get())) out.insert(visual->mesh);
  for (const auto& child : object.Children()) CollectMeshes(*child, out);
}

// Whatever the content dresses its templates in, the renderer can draw.
TEST(MeshTest, TheContentNamesOnlyKnownMeshes) {
  platform::Scene scene;
  const content::BattlefieldParts parts = content::Battlefield::Build(scene, testing_support::ShippedStatistics());
  const DeskManager& desk = *parts.board.deskManager;
  std::set<std::string> used;
  for (const platform::GameObject* root :
       {desk.tileAlly.Get(), desk.tileEnemy.Get(), desk.tileObstaclePrefab.Get(), desk.infantryElf.Get(),
        desk.archerElf.Get(), desk.cavalryElf.Get(), desk.pikemanElf.Get(), desk.infantryUndead.Get(),
        desk.archerUndead.Get(), desk.cavalryUndead.Get(), desk.pikemanUndead.Get(), parts.board.units.arrow})
    CollectMeshes(*root, used);
  for (const auto& root : scene.Roots()) CollectMeshes(*root, used);
  EXPECT_GE(used.size(), 14u);
  const auto& known = render::ProceduralMeshes::Names();
  for (const std::string& name : used)
    EXPECT_NE(std::find(known.begin(), known.end(), name), known.end()) << "'" << name << "' is no mesh";
}

}  // namespace
