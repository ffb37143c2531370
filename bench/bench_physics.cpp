// Sensing as units do it: every unit asks for the colliders within its sensing range each frame.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "platform/PhysicsBody.h"
#include "platform/Scene.h"

namespace {

constexpr float kSensingRange = 10.0f;
constexpr float kPitch = 1.02f;

// `count` unit bodies, one per tile of a square board of `count` tiles, so the board grows with the count.
struct Battlefield {
  platform::Scene scene;
  std::vector<platform::GameObject*> units;

  explicit Battlefield(int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
      const glm::vec3 at{(i % side) * kPitch, 0.0f, (i / side) * kPitch};
      platform::GameObject& tile = scene.CreateObject("tile");
      tile.localPosition = at;
      tile.AddComponent<platform::BoxCollider>().size = {1.0f, 0.2f, 1.0f};
      platform::GameObject& unit = scene.CreateObject("unit");
      unit.localPosition = at;
      unit.SetLayer(platform::Layers::IGNORE_RAYCAST);
      unit.AddComponent<platform::PhysicsBody>();
      auto& body = unit.AddComponent<platform::CapsuleCollider>();
      body.center = {0.0f, 1.0f, 0.0f};
      body.radius = 0.3f;
      units.push_back(&unit);
    }
  }
};

void SphereOverlapSensing(benchmark::State& state) {
  Battlefield field(static_cast<int>(state.range(0)));
  platform::Physics& physics = field.scene.System<platform::Physics>();
  std::vector<platform::Collider*> found;
  std::size_t seen = 0;
  for (auto _ : state) {
    physics.SyncTransforms();  // units moved since the last frame
    for (platform::GameObject* unit : field.units) {
      found.clear();
      physics.OverlapSphere(unit->Position(), kSensingRange, found);
      seen += found.size();
    }
    benchmark::DoNotOptimize(seen);
  }
  state.counters["found per query"] =
      static_cast<double>(seen) / static_cast<double>(state.iterations() * field.units.size());
}
BENCHMARK(SphereOverlapSensing)->Arg(56)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
