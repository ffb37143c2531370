// One frame of the crowd: every agent walking across the board, around the others.
#include <cmath>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/Navigation.h"
#include "platform/NavigationAgent.h"
#include "platform/Scene.h"

namespace {

constexpr float kPitch = 1.02f;
constexpr float kFrame = 1.0f / 50.0f;

// A square board of twice as many tiles as agents; agents start in the first columns and walk to the last.
struct March {
  platform::Scene scene;
  std::vector<platform::NavigationAgent*> agents;
  std::vector<glm::vec3> starts, goals;

  explicit March(int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(2.0f * static_cast<float>(count))));
    std::vector<platform::NavigationBox> ground;
    for (int column = 0; column < side; ++column)
      for (int row = 0; row < side; ++row)
        ground.push_back({{column * kPitch, -0.1f, row * kPitch}, {1, 0, 0, 0}, {1.0f, 0.2f, 1.0f}});
    auto& navigation = scene.System<platform::Navigation>();
    navigation.settings.initialAgentCapacity = count;
    if (const platform::NavigationBuild built = navigation.Build(ground, {}); !built)
      throw std::runtime_error("no mesh for the march: " + built.failure);
    for (int i = 0; i < count; ++i) {
      const int column = i / side, row = i % side;
      starts.push_back({column * kPitch, 0.0f, row * kPitch});
      goals.push_back({(side - 1 - column) * kPitch, 0.0f, row * kPitch});
      platform::GameObject& unit = scene.CreateObject("unit");
      unit.localPosition = starts.back();
      auto& agent = unit.AddComponent<platform::NavigationAgent>();
      agent.radius = 0.3f;
      agent.speed = 2.0f;
      agent.updateRotation = false;
      if (!agent.SetDestination(goals.back())) throw std::runtime_error("an agent of the march is off the mesh");
      agents.push_back(&agent);
    }
    for (int frame = 0; frame < 10; ++frame) scene.RunFrame(kFrame);  // paths planned, everyone under way
  }

  // Agents that arrived turn back, so the crowd keeps walking however long the benchmark runs.
  void TurnBack() {
    for (std::size_t i = 0; i < agents.size(); ++i)
      if (!agents[i]->HasPath()) {
        std::swap(starts[i], goals[i]);
        static_cast<void>(agents[i]->SetDestination(goals[i]));  // its start was on the mesh, so is its goal
      }
  }
};

void CrowdUpdate(benchmark::State& state) {
  March march(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    march.scene.RunFrame(kFrame);
    state.PauseTiming();
    march.TurnBack();
    state.ResumeTiming();
  }
}
BENCHMARK(CrowdUpdate)->Arg(56)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
