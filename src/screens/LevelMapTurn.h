// Turned, the level map lies across the screen: its pages, their markers and the random map turn a quarter about the
// map's centre, so that the road runs along the screen's long side from the first level on the left; upright they
// stand as composed. The selection marker turns with them.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

class LevelMapTurn final : public platform::Component {
 public:
  static constexpr float TURNED_YAW = 90.0f;

  // Each stands on the centre: it turns in place.
  std::vector<platform::Ref<platform::GameObject>> turning;
  // It stands over a marker: it goes round the centre with it.
  platform::Ref<platform::GameObject> selection;
  glm::vec3 centre{0.0f};

  void OnUpdate() override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(turning)(selection); }

 private:
  float yaw = 0.0f;
};
